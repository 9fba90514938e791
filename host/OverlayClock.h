#pragma once
// The desktop host's own clock: a node on the director's overlay whose update runs at system
// priority, so that toasts, countdowns and advertisement reloads keep going while the game has
// frozen its own scheduler targets and actions. Times are in real seconds: the game's time
// scale (its fast-forward of long shots) does not shorten them.

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

class OverlayClock : public engine::Node {
public:
    static engine::RefPtr<OverlayClock> create();

    // Calls `callback` once, `seconds` from now. The returned id cancels it.
    int After(float seconds, std::function<void()> callback);
    // Calls `tick` every frame with the real seconds left until `seconds` have passed, then
    // `done`. The returned id cancels both.
    int Countdown(float seconds, std::function<void(float)> tick, std::function<void()> done);
    // Calls `call` every frame until cancelled.
    int EveryFrame(std::function<void()> call);
    void Cancel(int id);
    void CancelAll() { timers_.clear(); }
    bool IsPending(int id) const;

    void onEnter() override;
    void update(float dt) override;

private:
    struct Timer {
        int id;
        float remaining;
        std::function<void(float)> tick;
        std::function<void()> done;
    };

    float RealSeconds(float scaledDt) const;

    std::vector<Timer> timers_;
    int nextId_ = 1;
};
