/*
 * Keeps one sprite in step with the button's enabled and pressed state and turns single-finger
 * touches into callbacks. The listener's four handlers change the state through setPressed(),
 * which redraws through refreshPicture(), and then report to the touch callback through notify().
 * A release inside the box also runs the click callback, after ENDED. The content size, taken from
 * the normal frame, serves both as touch box and as the area the picture is centred in.
 */
#include "engine/widgets/Button.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/sprites/Sprite.h"

namespace engine {

namespace {
constexpr float kPressedZoom = 1.1f;
}

RefPtr<Button> Button::create(const std::string& normalFrame, const std::string& pressedFrame,
                              const std::string& disabledFrame) {
    auto button = makeRef<Button>();
    button->loadTextures(normalFrame, pressedFrame, disabledFrame);
    return button;
}

Button::Button() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    picture_ = Sprite::create();
    picture_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    addChild(picture_);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // Returning false leaves the touch unclaimed, so a disabled or hidden button gets none of the
    // later events for it.
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!enabled_ || !isVisibleInHierarchy() || !hitTest(touch)) return false;
        setPressed(true);
        notify(TouchEventType::BEGAN);
        return true;
    };
    // The pressed look follows the finger out of the box and back in, while MOVED is sent either
    // way.
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        setPressed(hitTest(touch));
        notify(TouchEventType::MOVED);
    };
    // The reference holds the button through the callbacks, since the touch callback may drop the
    // last one outside and clickCallback_ is read afterwards. The pressed state is cleared first,
    // so callbacks already see isHighlighted() as false.
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        RefPtr<Button> keepAlive(this);
        bool inside = hitTest(touch);
        setPressed(false);
        if (!inside) {
            notify(TouchEventType::CANCELED);
            return;
        }
        notify(TouchEventType::ENDED);
        // enabled_ is tested again because the ENDED callback may have just disabled the button.
        if (clickCallback_ && enabled_) clickCallback_(this);
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        setPressed(false);
        notify(TouchEventType::CANCELED);
    };
}

void Button::loadTextures(const std::string& normalFrame, const std::string& pressedFrame,
                          const std::string& disabledFrame) {
    normalFrame_ = normalFrame;
    pressedFrame_ = pressedFrame;
    disabledFrame_ = disabledFrame;
    // The button's touch box is its normal picture's size.
    if (!normalFrame_.empty()) {
        // The frame must be set before the size is read from the picture. An empty normal name
        // skips both, leaving the earlier size in place.
        picture_->setSpriteFrame(normalFrame_);
        setContentSize(picture_->getContentSize());
    }
    refreshPicture();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Written directly rather than through setPressed(), so the picture is refreshed once, below.
    if (!enabled) pressed_ = false;
    refreshPicture();
}

void Button::setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }

void Button::onEnter() {
    if (!listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    Node::onEnter();
}

void Button::onExit() {
    // A button that leaves the scene during a touch would otherwise still look pressed when it
    // returns.
    setPressed(false);
    Node::onExit();
}

bool Button::hitTest(const Touch* touch) const {
    // Testing in the button's own space takes its position, scale and rotation into account. The
    // press zoom applies to the picture alone, so it doesn't enlarge this box.
    Vec2 local = convertToNodeSpace(touch->getLocation());
    return Rect(0.f, 0.f, getContentSize().width, getContentSize().height).containsPoint(local);
}

void Button::setPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    refreshPicture();
}

// Works out frame, tint, scale and position afresh from the fields, so callers must update those
// first.
void Button::refreshPicture() {
    const std::string* frame = &normalFrame_;
    bool tint = false;
    // A disabled frame wins over the pressed look; the tint is the fallback for a press without a
    // pressed frame.
    if (!enabled_ && !disabledFrame_.empty()) frame = &disabledFrame_;
    else if (pressed_ && !pressedFrame_.empty()) frame = &pressedFrame_;
    else if (pressed_) tint = true;
    if (!frame->empty()) picture_->setSpriteFrame(*frame);
    picture_->setColor(tint ? pressedTint_ : Color3B::WHITE);
    picture_->setScale(pressed_ && zoomOnPress_ ? kPressedZoom : 1.f);
    picture_->setPosition(getContentSize().width / 2.f, getContentSize().height / 2.f);
}

void Button::notify(TouchEventType type) {
    if (touchCallback_) touchCallback_(this, type);
}

}  // namespace engine
