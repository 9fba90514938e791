/*
 * Turns finger gestures into touch dispatch calls for one touch id. press, moveTo, release and
 * cancel update the finger's state before they dispatch, so a handler that looks at the injector
 * sees the new state; drag and tap are built from them. Without a finger down, moving, releasing
 * and cancelling send nothing.
 */
#include "engine/events/TouchInjector.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
namespace {

// Looked up at each call, so an injector outlives Director::reset().
EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

void TouchInjector::press(const Vec2& location) {
    if (down_) release();
    down_ = true;
    location_ = location;
    dispatcher()->dispatchTouchBegan(touchId_, location);
}

void TouchInjector::moveTo(const Vec2& location) {
    if (!down_) {
        Log::write("TouchInjector", "moveTo without press; ignored");
        return;
    }
    location_ = location;
    dispatcher()->dispatchTouchMoved(touchId_, location);
}

void TouchInjector::drag(const Vec2& location, int steps) {
    if (!down_) {
        Log::write("TouchInjector", "drag without press; ignored");
        return;
    }
    // A count of 0 or less becomes one move, so the target is still reached.
    steps = std::max(steps, 1);
    // Kept apart because moveTo() overwrites location_. From x = 0 to 100 in 4 steps, the moves go
    // to 25, 50, 75 and 100.
    Vec2 from = location_;
    for (int i = 1; i <= steps; ++i) moveTo(from + (location - from) * (static_cast<float>(i) / steps));
}

void TouchInjector::release() { release(location_); }

void TouchInjector::release(const Vec2& location) {
    if (!down_) {
        Log::write("TouchInjector", "release without press; ignored");
        return;
    }
    down_ = false;
    location_ = location;
    dispatcher()->dispatchTouchEnded(touchId_, location);
}

void TouchInjector::cancel() {
    if (!down_) return;
    down_ = false;
    dispatcher()->dispatchTouchCancelled(touchId_, location_);
}

void TouchInjector::tap(const Vec2& location) {
    press(location);
    release(location);
}

}  // namespace engine
