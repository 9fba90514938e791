#pragma once
// Actions on a node's position, scale and rotation.
//
// The "By" moves (MoveBy, JumpBy, RotateBy) change the node by the part of their offset gained
// since their last update, so several of them can run on one node at once and add up (a
// horizontal and a vertical move with different easings, a jump while moving). The "To" actions
// interpolate from the value the node has when they start.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(float duration, const Vec2& position);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}

    Vec2 start_;
    Vec2 end_;
};

class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(float duration, const Vec2& delta);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}
    // The displacement from the start position at progress t.
    virtual Vec2 offsetAt(float t) const { return delta_ * t; }

    Vec2 delta_;

private:
    Vec2 applied_;  // displacement already given to the node
};

// Moves by `delta` while hopping `jumps` times, each hop rising `height` above the straight path.
class JumpBy : public MoveBy {
public:
    static RefPtr<JumpBy> create(float duration, const Vec2& delta, float height, int jumps);
    RefPtr<Action> clone() const override;

private:
    JumpBy(float duration, const Vec2& delta, float height, int jumps);
    Vec2 offsetAt(float t) const override;

    float height_;
    int jumps_;
};

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, const Vec2& scale) : ActionInterval(duration), end_(scale) {}

    Vec2 start_;
    Vec2 end_;  // x and y scale
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
public:
    static RefPtr<ScaleBy> create(float duration, float factor);
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;

private:
    ScaleBy(float duration, const Vec2& factor) : ScaleTo(duration, factor), factor_(factor) {}

    Vec2 factor_;
};

// Turns the short way round to `degrees` (clockwise positive) and ends on exactly that value.
class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(float duration, float degrees);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

    float start_ = 0.f;
    float turn_ = 0.f;  // signed degrees, at most half a turn
    float end_;
};

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(float duration, float degrees);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), degrees_(degrees) {}

    float degrees_;
    float applied_ = 0.f;
};

}  // namespace engine
