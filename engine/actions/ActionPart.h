#pragma once
// One part of a wrapping action (a sequence, a spawn, a repeat), driven by the wrapper's clock:
// the part starts the first time it is reached and is finished (shown at progress 1, then
// stopped) exactly once per run, however the wrapper's time jumps.

#include "engine/actions/Action.h"

namespace engine {

class ActionPart {
public:
    explicit ActionPart(RefPtr<FiniteTimeAction> action) : action_(std::move(action)) {}

    FiniteTimeAction* getAction() const { return action_.get(); }
    float getDuration() const { return action_->getDuration(); }
    bool isFinished() const { return state_ == State::FINISHED; }

    // Shows the part `localTime` seconds after its own start, starting it on `target` first if
    // needed; once localTime reaches the part's duration the part is finished.
    void advanceTo(float localTime, Node* target);
    // Stops the part if it is under way (the wrapper was stopped early).
    void abandon();
    // Makes the part ready for another run (the wrapper starts again or repeats).
    void rewind();

private:
    enum class State { WAITING, RUNNING, FINISHING, FINISHED };

    RefPtr<FiniteTimeAction> action_;
    State state_ = State::WAITING;
};

}  // namespace engine
