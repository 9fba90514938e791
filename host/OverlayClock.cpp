/*
 * Keeps a list of timers and counts them down once a frame in real seconds. After and EveryFrame
 * are both special cases of Countdown, and update does the work for all three: a timer still
 * running gets its tick, a due one is removed and its end callback called. Nothing counts down
 * before the node has entered, because onEnter is what registers update.
 */
#include "host/OverlayClock.h"

#include <algorithm>
#include <limits>

#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace {
// Frame times do not add up exactly: a timer due within this much counts as due.
constexpr float kFrameTolerance = 1e-4f;
}  // namespace

engine::RefPtr<OverlayClock> OverlayClock::create() { return engine::makeRef<OverlayClock>(); }

int OverlayClock::After(float seconds, std::function<void()> callback) {
    return Countdown(seconds, nullptr, std::move(callback));
}

int OverlayClock::Countdown(float seconds, std::function<void(float)> tick, std::function<void()> done) {
    const int id = nextId_++;
    timers_.push_back({id, seconds, std::move(tick), std::move(done)});
    // The first tick comes at once with the full time, before the caller has the id, so a display
    // need not wait a frame for its starting value.
    if (timers_.back().tick) timers_.back().tick(seconds);
    return id;
}

int OverlayClock::EveryFrame(std::function<void()> call) {
    // Infinity less a frame time is still infinity, so this timer never falls due.
    return Countdown(std::numeric_limits<float>::infinity(), [call = std::move(call)](float) { call(); }, nullptr);
}

void OverlayClock::Cancel(int id) {
    std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

bool OverlayClock::IsPending(int id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& timer) { return timer.id == id; });
}

void OverlayClock::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(engine::Scheduler::PRIORITY_SYSTEM);
}

float OverlayClock::RealSeconds(float scaledDt) const {
    const float scale = engine::Director::getInstance()->getScheduler()->getTimeScale();
    // At time scale 2 a step of 0.032 means 0.016 real seconds. A scale of 0 cannot be divided by,
    // so the nominal frame interval stands in.
    return scale > 0.f ? scaledDt / scale : engine::Director::getInstance()->getAnimationInterval();
}

void OverlayClock::update(float dt) {
    const float elapsed = RealSeconds(dt);
    // Callbacks may add or cancel timers: work through the ids due in this frame one by one.
    std::vector<int> ids;
    for (Timer& timer : timers_) {
        timer.remaining -= elapsed;
        ids.push_back(timer.id);
    }
    for (int id : ids) {
        // Looked up afresh by id, because an earlier callback may have removed this timer or moved
        // the others within the vector.
        auto found = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
        if (found == timers_.end()) continue;
        if (found->remaining > kFrameTolerance) {
            if (found->tick) found->tick(found->remaining);
            continue;
        }
        // The callback is moved out and the timer erased first, so IsPending already says no while
        // it runs.
        std::function<void()> done = std::move(found->done);
        timers_.erase(found);
        if (done) done();
    }
}
