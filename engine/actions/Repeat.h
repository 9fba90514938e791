#pragma once
// Repetition. Each loop starts the inner action afresh on the target, and the time left over when
// a loop ends in the middle of a frame goes to the next loop.

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionPart.h"

namespace engine {

// Runs the inner action `times` times; lasts times x the inner duration (0 times: does nothing).
class Repeat : public ActionInterval {
public:
    static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, unsigned times);
    RefPtr<Action> clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Repeat(RefPtr<FiniteTimeAction> action, unsigned times);

    ActionPart part_;
    unsigned times_;
    unsigned loop_ = 0;  // loops completed in this run
};

// Runs the inner action until removed; never done. A zero-length inner action runs once a frame.
class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(RefPtr<FiniteTimeAction> action);
    RefPtr<Action> clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(RefPtr<FiniteTimeAction> action);

    ActionPart part_;
    double loopTime_ = 0.0;  // seconds into the current loop
};

}  // namespace engine
