/*
 * Supplies the parts popups are assembled from: scaling, dimming, picture buttons, fitted text and
 * input guards. The functions keep no state of their own; they read the screen size and safe-area
 * scale when called, so a later change does not reach a popup already built. Both input guards
 * attach their listener to the popup node itself, which ties them to its place in the scene.
 */
#include "common/PopupParts.h"

#include "core/MainManager.h"
#include "engine/actions/InstantActions.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/sprites/Sprite.h"

namespace popup_parts {

namespace {

constexpr float kSmallestFittedFontSize = 16.f;

engine::RefPtr<engine::Sprite> CreatePicture(const std::string& frameName, bool mirrored, bool grey) {
    auto picture = engine::Sprite::createWithSpriteFrameName(frameName);
    picture->setFlippedX(mirrored);
    if (grey) picture->setColor(engine::Color3B::GRAY);
    return picture;
}

engine::EventDispatcher* Dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

void ApplySafeAreaScale(engine::Node* popup) {
    const engine::Vec2& scale = MainManager::GetInstance()->safeAreaScale;
    popup->setScale(scale.x, scale.y);
}

engine::RefPtr<engine::LayerColor> CreateDimLayer() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity), visible.width, visible.height);
}

engine::RefPtr<engine::MenuItemSprite> CreateFrameButton(const std::string& frameName, std::function<void()> onClick,
                                                         ButtonLook look) {
    auto normal = CreatePicture(frameName, look.mirrored, false);
    auto pressed = CreatePicture(frameName, look.mirrored, true);
    // Without greyWhenDisabled this stays null, and the button is created with no disabled
    // picture.
    auto disabled = look.greyWhenDisabled ? CreatePicture(frameName, look.mirrored, true) : nullptr;
    return engine::MenuItemSprite::create(normal.get(), pressed.get(), disabled.get(),
                                          [onClick = std::move(onClick)](engine::Ref*) {
                                              // An empty onClick is allowed and makes the tap do
                                              // nothing; calling an empty std::function would
                                              // throw.
                                              if (onClick) onClick();
                                          });
}

void ListenForBackKey(engine::Node* popup, std::function<void()> handler) {
    auto listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [popup, handler = std::move(handler)](engine::KeyCode key, engine::Event* event) {
        // Other keys return before stopPropagation, so they still reach the listeners further
        // down.
        if (key != engine::KeyCode::BACK) return;
        event->stopPropagation();
        // The handler is run as an action on the popup instead of being called inside the key
        // dispatch, so a handler that closes the popup does not remove it in the middle of that
        // dispatch.
        popup->runAction(engine::CallFunc::create(handler).get());
    };
    Dispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), popup);
}

void SetFittedText(engine::Label* label, const std::string& text, float fontSize, float maxHeight) {
    // Measuring is done on a separate label with the same width and a height of 0, which leaves
    // the height to the wrapped text. The visible label is changed only once the size is settled.
    auto measure = engine::Label::createWithSystemFont(text, label->getSystemFontName(), fontSize,
                                                       engine::Size(label->getDimensions().width, 0.f));
    // Text that never fits goes from 20 through 19, 18 and 17 to 16 and stays there, even if still
    // too tall. A starting size of 16 or less is never reduced.
    while (fontSize > kSmallestFittedFontSize && measure->getContentSize().height > maxHeight) {
        fontSize -= 1.f;
        measure->setSystemFontSize(fontSize);
    }
    label->setSystemFontSize(fontSize);
    label->setString(text);
}

void SwallowTouchesBelow(engine::Node* popup) {
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims every touch that gets this far, and together with swallowing this
    // keeps it from the nodes below.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    Dispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), popup);
}

}  // namespace popup_parts
