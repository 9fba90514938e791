#pragma once
// Per-frame updates and timed callbacks. Targets are opaque pointers (usually nodes); a node's
// cleanup unschedules everything it owns. Time is scaled by the global time scale.
//
// One update(dt), in this order:
//   1. the functions handed over with performFunctionInEngineThread (unscaled, never paused);
//   2. target->update(dt) of every unpaused update target, lower priority first, equal
//      priorities in the order they were scheduled;
//   3. the timed callbacks of unpaused targets, in the order they were scheduled.
// Callbacks may schedule and unschedule anything, themselves and their own target included, and
// may destroy targets: an unscheduled entry never runs again, not even later in the same frame,
// and an entry scheduled during an update first runs in the next update.

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Node;

class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;
    // Priority given to system targets that must keep running while the game is frozen.
    static constexpr int PRIORITY_SYSTEM = -0x7fffffff;
    static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;
    // The priority a target's timed callbacks count with in pauseAllTargetsWithMinPriority.
    static constexpr int PRIORITY_OF_CALLBACKS = 0;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls target->update(dt) every frame. Lower priority values run earlier. Scheduling again
    // changes the priority. `paused` applies only when the target has nothing scheduled yet;
    // otherwise the target keeps its current paused state.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    // Calls callback(elapsed) every `interval` seconds (0 = every frame), `repeat` more times
    // after the first run (REPEAT_FOREVER: until unscheduled), the first run after `delay`
    // (0 = in the next update). A run happens in the frame where the scaled time since
    // scheduling (first run) or since the previous run reaches the delay or interval, within a
    // tenth of a millisecond; `elapsed` is that time. At most one run per frame.
    // Scheduling an existing key of the same target replaces its callback and timing.
    // `paused` applies as for scheduleUpdate.
    void schedule(const std::function<void(float)>& callback, const void* target, float interval,
                  unsigned repeat, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    // A target is paused as a whole: its update and all its timed callbacks.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // Pauses every unpaused target whose update priority is >= minPriority, or which has timed
    // callbacks and PRIORITY_OF_CALLBACKS >= minPriority, and returns them, so that exactly those
    // can be resumed later. Targets that were already paused are not returned.
    std::set<void*> pauseAllTargetsWithMinPriority(int minPriority);
    void resumeTargets(const std::set<void*>& targets);

    // Negative or non-finite scales are refused with a log line.
    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale_; }

    // Safe from any thread: runs fn on the engine thread at the start of the next update. The
    // scheduler must outlive the call.
    void performFunctionInEngineThread(std::function<void()> fn);
    // Drops the handed-over functions that have not run yet (engine shutdown).
    void discardPendingFunctions();

    // One frame: dt is scaled by the time scale before it reaches any update or callback.
    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    float timeScale_ = 1.f;
};

}  // namespace engine
