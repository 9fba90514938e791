#pragma once
// Plays a finger on the screen through the director's event dispatcher, in design coordinates
// (720 x 1280, y up). Used by tests and by the app's scripted input.

#include "engine/base/Geometry.h"

namespace engine {

class TouchInjector {
public:
    explicit TouchInjector(int touchId = 0) : touchId_(touchId) {}

    // Puts the finger down; a finger that is already down is lifted first.
    void press(const Vec2& location);
    void moveTo(const Vec2& location);
    // Moves from the current point to `location` in `steps` equal moves (at least one).
    void drag(const Vec2& location, int steps = 1);
    // Lifts the finger where it is, or at `location`.
    void release();
    void release(const Vec2& location);
    void cancel();
    // Press and release at one point.
    void tap(const Vec2& location);

    void press(float x, float y) { press(Vec2(x, y)); }
    void moveTo(float x, float y) { moveTo(Vec2(x, y)); }
    void drag(float x, float y, int steps = 1) { drag(Vec2(x, y), steps); }
    void release(float x, float y) { release(Vec2(x, y)); }
    void tap(float x, float y) { tap(Vec2(x, y)); }

    bool isDown() const { return down_; }
    const Vec2& getLocation() const { return location_; }

private:
    int touchId_;
    bool down_ = false;
    Vec2 location_;
};

}  // namespace engine
