/*
 * Moves a part's state forward from WAITING to FINISHED, so that a time jump past the end still
 * starts the action, shows it at 1 and stops it in one call.
 */
#include "engine/actions/ActionPart.h"

#include <algorithm>

namespace engine {

void ActionPart::advanceTo(float localTime, Node* target) {
    if (state_ == State::FINISHING || state_ == State::FINISHED) return;
    if (state_ == State::WAITING) {
        action_->startWithTarget(target);
        state_ = State::RUNNING;
    }
    float duration = action_->getDuration();
    if (localTime < duration - kActionTimeEpsilon) {
        action_->update(std::clamp(localTime / duration, 0.f, 1.f));
        return;
    }
    // The last update may run callbacks that stop the wrapper; abandon() then stops the part.
    state_ = State::FINISHING;
    action_->update(1.f);
    // If abandon() ran during the update, it has already stopped the action and set FINISHED, so
    // stopping again is skipped.
    if (state_ == State::FINISHING) action_->stop();
    state_ = State::FINISHED;
}

void ActionPart::abandon() {
    if (state_ == State::RUNNING || state_ == State::FINISHING) action_->stop();
    state_ = State::FINISHED;
}

void ActionPart::rewind() { state_ = State::WAITING; }

}  // namespace engine
