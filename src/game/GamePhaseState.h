#pragma once
// Where the play scene's game stands between the start countdown and the end, changed only
// through its named changes.

#include <utility>

// The start countdown, the first-stage hint, the readiness for a shot and the play time. Only
// the named changes below write it.
class GamePhaseState {
public:
    bool Started() const { return started_; }     // the start countdown has ended
    bool Hint() const { return hint_; }           // the first-stage finger hint is up
    bool Ready() const { return ready_; }         // no shot runs and the effect layer is empty
    float PlayTime() const { return playTime_; }  // real seconds since the start countdown ended

    // The countdown ended: play runs from now, with the finger hint up if `showHint`.
    void Start(bool showHint) {
        started_ = true;
        hint_ = showHint;
    }
    // True when this changed the readiness.
    bool SetReady(bool ready) { return std::exchange(ready_, ready) != ready; }
    // True when the hint was up and is taken down.
    bool DismissHint() { return std::exchange(hint_, false); }
    void AddPlayTime(float realSeconds) { playTime_ += realSeconds; }

private:
    bool started_ = false;
    bool hint_ = false;
    bool ready_ = false;
    float playTime_ = 0.f;
};
