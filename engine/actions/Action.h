#pragma once
// Base of all actions. An action animates one target node; the action manager steps it each frame
// until it is done.
//
// Two ways of driving an action:
// - step(dt): the action manager advances it by the frame time; the action keeps its own clock.
// - update(t): a wrapping action (a sequence, an easing, a repeat) shows it at progress t, where
//   0 is the start and 1 the end. Easings may pass values slightly outside [0, 1].
//
// An action object runs on one target at a time; to run the same animation on several nodes,
// give each a clone().

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Time comparisons allow this much slack (seconds), so that 30 frames of 1/60 s count as 0.5 s
// whatever the rounding of the frame time.
inline constexpr float kActionTimeEpsilon = 1e-4f;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override = default;

    // Binds the action to its target and rewinds it; called by the action manager when it is
    // added, and by wrapping actions when a part begins.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called once when the action ends or is removed. A stopped action has no target.
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t (0 = start, 1 = end).
    virtual void update(float t) {}
    virtual bool isDone() const = 0;
    // A fresh copy with the same parameters (used when one action is run on several nodes).
    virtual RefPtr<Action> clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    int tag_ = INVALID_TAG;
};

// An action with a known length: everything except RepeatForever.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0.f ? duration : 0.f) {}

    float duration_;
};

// The clone of an action, typed as the caller's class (clone() always returns the same class).
template <typename T>
RefPtr<T> cloneOf(const T& action) {
    RefPtr<Action> copy = action.clone();
    return RefPtr<T>(static_cast<T*>(copy.get()));
}

}  // namespace engine
