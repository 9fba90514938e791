/*
 * Drives interval actions by an elapsed clock and instant ones by a done flag, both rewound at
 * each start.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += std::max(dt, 0.f);
    // The done check comes first, so a zero duration never reaches the division.
    float progress = isDone() ? 1.f : static_cast<float>(elapsed_ / duration_);
    update(progress);
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_ - kActionTimeEpsilon; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    done_ = true;
    update(1.f);
}

}  // namespace engine
