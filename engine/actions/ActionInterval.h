#pragma once
// The two kinds of finite actions.
//
// An interval action runs over its duration: each step adds the frame's dt to its elapsed time
// and shows progress elapsed / duration. It is done once the elapsed time reaches the duration
// (within kActionTimeEpsilon); the step that gets there shows progress exactly 1. A zero-duration
// interval action completes on its first step.
//
// An instant action does its whole work (update(1)) on its first step and is then done.

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0.0;  // double: long actions add up thousands of frame times
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() : FiniteTimeAction(0.f) {}

private:
    bool done_ = false;
};

}  // namespace engine
