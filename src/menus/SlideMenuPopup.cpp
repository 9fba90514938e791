/*
 * Builds the shared frame of a sliding menu and takes it through opening, input and closing.
 * BuildSlideFrame creates the tree, attaches the listeners and starts SlideIn; it must run before
 * the other methods, which use the nodes and listeners it stores. The back key, a tap on the
 * dimmer, a swipe and ClickSendAndClose all end in OnEventRemove, which silences input and starts
 * SlideOut. The last step of that animation runs the callback and detaches the popup. edge_ sets
 * the direction of both the slides and the closing swipe.
 */
#include "menus/SlideMenuPopup.h"

#include "audio/AudioManager.h"
#include "common/PopupParts.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

namespace {
engine::EventDispatcher* Dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Converting into the node's own space accounts for its current position and scale, so the test
// also holds while the panel is sliding. In that space the rectangle starts at (0, 0) whatever the
// anchor.
bool IsInsideOwnRectangle(const engine::Node* node, const engine::Touch* touch) {
    const engine::Vec2 local = node->convertToNodeSpace(touch->getLocation());
    const engine::Size& size = node->getContentSize();
    return engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local);
}
}  // namespace

engine::Sprite* SlideMenuPopup::BuildSlideFrame(const engine::Vec2& panelPosition, bool mirrored,
                                                Callback onClose) {
    closeCallback = std::move(onClose);
    popup_parts::ApplySafeAreaScale(this);

    auto root = engine::Node::create();
    // Opacity cascades through root, slide node and panel; if one link were missing, the root's
    // fade would not reach what lies below it.
    root->setCascadeOpacityEnabled(true);
    addChild(root.get(), 0);
    rootNode = root.get();
    auto dimmer = popup_parts::CreateDimLayer();
    rootNode->addChild(dimmer.get(), -2);
    // Only the dimmer closes on a lifted finger. The panel lies in front and swallows the touches
    // inside it, so a tap on the panel does not count as one beside it.
    dimmerListener = CreatePanelListener(dimmer.get(), true);

    auto slide = engine::Node::create();
    slide->setCascadeOpacityEnabled(true);
    rootNode->addChild(slide.get());
    slideNode = slide.get();
    auto panelSprite = engine::Sprite::createWithSpriteFrameName("slide.webp");
    panelSprite->setFlippedX(mirrored);
    panelSprite->setCascadeOpacityEnabled(true);
    panelSprite->setPosition(panelPosition);
    slideNode->addChild(panelSprite.get());
    panel = panelSprite.get();
    panelListener = CreatePanelListener(panel, false);

    popup_parts::ListenForBackKey(this, [this] { OnClick_Exit(); });
    SlideIn();
    return panel;
}

engine::RefPtr<engine::EventListenerTouchOneByOne> SlideMenuPopup::CreatePanelListener(engine::Node* target,
                                                                                      bool endsOnTap) {
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // A touch refused here sends this listener no move or end events, so a swipe counts only if it
    // began inside the target.
    listener->onTouchBegan = [this, target](engine::Touch* touch, engine::Event*) {
        return OnClickPanel_Begin(target, touch);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { OnClickPanel_Moved(touch, event); };
    if (endsOnTap)
        listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { OnClickPanel_Ended(touch, event); };
    Dispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), target);
    // Returned so that the popup can hold the listener and later disable it in StopListening.
    return listener;
}

engine::Button* SlideMenuPopup::AddPanelButton(const std::string& frameName, const engine::Vec2& position,
                                               std::function<void()> handler) {
    auto button = engine::Button::create(frameName);
    button->setPosition(position);
    button->addClickEventListener([handler = std::move(handler)](engine::Ref*) { handler(); });
    // The panel must already exist, so buttons can be added only after BuildSlideFrame; their
    // positions count in the panel's space.
    panel->addChild(button.get());
    return button.get();
}

void SlideMenuPopup::PlayClick() { AudioManager::GetInstance()->playEffect("05"); }

void SlideMenuPopup::ClickSendAndClose(const std::function<void()>& send) {
    PlayClick();
    // The request goes out before closing begins, while the close callback follows only after the
    // slide out.
    send();
    OnEventRemove();
}

void SlideMenuPopup::OnClick_Exit() { OnEventRemove(); }

bool SlideMenuPopup::OnClickPanel_Begin(engine::Node* touched, engine::Touch* touch) const {
    return IsInsideOwnRectangle(touched, touch);
}

void SlideMenuPopup::OnClickPanel_Moved(engine::Touch* touch, engine::Event* /*event*/) {
    // Moves can keep arriving after the threshold is passed; closing_ turns the repeated calls
    // into no-ops.
    if (IsSwipeTowardsEdge(touch)) OnEventRemove();
}

void SlideMenuPopup::OnClickPanel_Ended(engine::Touch* /*touch*/, engine::Event* /*event*/) { OnEventRemove(); }

bool SlideMenuPopup::IsSwipeTowardsEdge(const engine::Touch* touch) const {
    // Measured from where the finger came down, not from the last move. For the right edge, a
    // start at x 200 closes at 301 but not at 300; the left edge mirrors this.
    const float moved = touch->getLocation().x - touch->getStartLocation().x;
    return edge_ == Edge::Right ? moved > kSwipeToClose : moved < -kSwipeToClose;
}

void SlideMenuPopup::SlideIn() {
    const float edgeX = edge_ == Edge::Right ? kSlideDistance : -kSlideDistance;
    rootNode->setOpacity(0);
    rootNode->runAction(engine::FadeIn::create(kSlideSeconds).get());
    // Starts 500 units out on the menu's own side and ends at the origin, in step with the fade.
    slideNode->setPosition(edgeX, 0.f);
    slideNode->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2::ZERO).get());
}

// Whatever closes the menu, it closes once.
void SlideMenuPopup::OnEventRemove() {
    if (closing_) return;
    StopListening();
    SlideOut();
}

void SlideMenuPopup::StopListening() {
    // This can run from inside a handler of these very listeners; the RefPtr members keep both
    // objects alive after the dispatcher lets go of them.
    dimmerListener->setEnabled(false);
    panelListener->setEnabled(false);
    Dispatcher()->removeEventListenersForTarget(this, true);
}

void SlideMenuPopup::SlideOut() {
    // Checked again because SlideOut is public and can be called without OnEventRemove; a second
    // run would start a second callback.
    if (closing_) return;
    closing_ = true;
    const float edgeX = edge_ == Edge::Right ? kSlideDistance : -kSlideDistance;
    rootNode->runAction(engine::FadeOut::create(kSlideSeconds).get());
    slideNode->runAction(engine::Sequence::create({engine::MoveTo::create(kSlideSeconds, {edgeX, 0.f}),
                                                   engine::CallFunc::create([this] {
                                                       // The callback may release the last outside
                                                       // reference, and removeFromParent still needs the
                                                       // object afterwards.
                                                       engine::RefPtr<SlideMenuPopup> keepAlive(this);
                                                       if (closeCallback) closeCallback();
                                                       removeFromParent(true);
                                                   })})
                             .get());
}
