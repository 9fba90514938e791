/*
 * Lets one sprite be moved by finger or by arrow keys, never by both at once. Entering a scene
 * registers a touch and a key listener, and leaving it removes them. The touch handlers clear
 * keyMovable while a finger holds the sprite and set it again at the end; OnKeyPressed tests that
 * flag before it moves anything.
 */
#include "menus/DragDropSprite.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kLogTag = "DragDropSprite";
// 180 of 255 is about 71 % opaque, so the picture beneath shows through while the sprite is being
// placed.
constexpr uint8_t kHeldOpacity = 180;
constexpr uint8_t kRestingOpacity = 255;

engine::EventDispatcher* Dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// One pixel in the arrow's direction; zero for every other key.
engine::Vec2 NudgeFor(engine::KeyCode key) {
    switch (key) {
        case engine::KeyCode::LEFT_ARROW: return {-1.f, 0.f};
        case engine::KeyCode::RIGHT_ARROW: return {1.f, 0.f};
        case engine::KeyCode::UP_ARROW: return {0.f, 1.f};
        case engine::KeyCode::DOWN_ARROW: return {0.f, -1.f};
        default: return engine::Vec2::ZERO;
    }
}

}  // namespace

engine::RefPtr<DragDropSprite> DragDropSprite::create(int kind) {
    return engine::RefPtr<DragDropSprite>(new DragDropSprite(kind));
}

void DragDropSprite::onEnter() {
    engine::Sprite::onEnter();
    ListenForTouches();
    ListenForKeys();
}

// Both listeners go, so a sprite that leaves and enters again does not answer twice.
void DragDropSprite::onExit() {
    if (touchListener) Dispatcher()->removeEventListener(touchListener.get());
    if (keyListener_) Dispatcher()->removeEventListener(keyListener_.get());
    touchListener.reset();
    keyListener_.reset();
    engine::Sprite::onExit();
}

void DragDropSprite::ListenForTouches() {
    touchListener = engine::EventListenerTouchOneByOne::create();
    // Takes effect only for touches OnTouchBegan accepts by returning true; those do not reach the
    // nodes below.
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return OnTouchBegan(touch); };
    touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { OnTouchMoved(touch); };
    touchListener->onTouchEnded = [this](engine::Touch*, engine::Event*) { OnTouchEnded(); };
    // A cancelled touch ends like a lifted one. Without this the sprite would stay translucent and
    // deaf to the arrow keys.
    touchListener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { OnTouchEnded(); };
    Dispatcher()->addEventListenerWithSceneGraphPriority(touchListener.get(), this);
}

void DragDropSprite::ListenForKeys() {
    keyListener_ = engine::EventListenerKeyboard::create();
    keyListener_->onKeyPressed = [this](engine::KeyCode key, engine::Event*) { OnKeyPressed(key); };
    Dispatcher()->addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
}

// A touch that misses the sprite is left to the nodes below and does not stop the arrow keys:
// only a finger holding the sprite does, until it lifts.
bool DragDropSprite::OnTouchBegan(engine::Touch* touch) {
    // In node space the sprite's box starts at (0, 0), so the test holds wherever the sprite has
    // been dragged and however it is scaled or rotated.
    const engine::Vec2 local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local)) return false;
    engine::Log::debug(kLogTag, "sprite began... x = %f, y = %f", local.x, local.y);
    setOpacity(kHeldOpacity);
    keyMovable = false;
    return true;
}

// Adds the finger's movement since the last event instead of jumping to the touch point, so the
// spot that was grabbed stays under the finger as long as the parent is neither scaled nor
// rotated.
void DragDropSprite::OnTouchMoved(engine::Touch* touch) { setPosition(getPosition() + touch->getDelta()); }

void DragDropSprite::OnTouchEnded() {
    engine::Log::debug(kLogTag, "sprite onTouchesEnded.. %f, %f", getPosition().x, getPosition().y);
    setOpacity(kRestingOpacity);
    keyMovable = true;
}

void DragDropSprite::OnKeyPressed(engine::KeyCode key) {
    if (!keyMovable) return;
    // From (100, 200) the up arrow leads to (100, 201). Keys other than the arrows add zero, so
    // the sprite stays put but its position is still logged.
    setPosition(getPosition() + NudgeFor(key));
    engine::Log::debug(kLogTag, "%f, %f", getPosition().x, getPosition().y);
}
