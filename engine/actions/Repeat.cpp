/*
 * Runs one inner action over and over through an ActionPart, which is advanced by time local to
 * the current loop and rewound between loops. Repeat derives that time from its overall progress
 * and a loop count, while RepeatForever accumulates frame time itself. In both, a single call can
 * finish several loops, and a callback inside the part may clear target_, which ends the call.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"

namespace engine {

// ---- Repeat ----

RefPtr<Repeat> Repeat::create(RefPtr<FiniteTimeAction> action, unsigned times) {
    return RefPtr<Repeat>(new Repeat(actionOrEmpty(std::move(action), "Repeat"), times));
}

// The base is initialized before part_, so the duration is read before action is moved away.
Repeat::Repeat(RefPtr<FiniteTimeAction> action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), part_(std::move(action)), times_(times) {}

RefPtr<Action> Repeat::clone() const { return create(cloneOf(*part_.getAction()), times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    part_.rewind();
    loop_ = 0;
}

void Repeat::stop() {
    part_.abandon();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    float time = std::clamp(t, 0.f, 1.f) * duration_;
    float loopDuration = part_.getDuration();
    while (loop_ < times_) {
        // With 1 second loops and time at 2.5, the passes hand over 2.5, 1.5 and 0.5: two loops
        // finish and the third stays halfway.
        part_.advanceTo(time - static_cast<float>(loop_) * loopDuration, target_);
        if (!target_ || !part_.isFinished()) return;  // no target: a callback stopped this repeat
        ++loop_;
        part_.rewind();
    }
}

// ---- RepeatForever ----

RefPtr<RepeatForever> RepeatForever::create(RefPtr<FiniteTimeAction> action) {
    return RefPtr<RepeatForever>(new RepeatForever(actionOrEmpty(std::move(action), "RepeatForever")));
}

RepeatForever::RepeatForever(RefPtr<FiniteTimeAction> action) : part_(std::move(action)) {}

RefPtr<Action> RepeatForever::clone() const { return create(cloneOf(*part_.getAction())); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    part_.rewind();
    loopTime_ = 0.0;
}

void RepeatForever::stop() {
    part_.abandon();
    Action::stop();
}

void RepeatForever::step(float dt) {
    loopTime_ += std::max(dt, 0.f);
    float loopDuration = part_.getDuration();
    while (true) {
        part_.advanceTo(static_cast<float>(loopTime_), target_);
        if (!target_ || !part_.isFinished()) return;  // no target: a callback stopped this action
        part_.rewind();
        // A loop this short would use up no time and keep the while running endlessly, so one run
        // per step is the limit.
        if (loopDuration <= kActionTimeEpsilon) {
            loopTime_ = 0.0;
            return;
        }
        // Subtracting keeps the overshoot: 1.3 seconds into a 1 second loop becomes 0.3 seconds
        // into the next.
        loopTime_ -= loopDuration;
    }
}

}  // namespace engine
