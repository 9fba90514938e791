#pragma once
// Per-frame updates and timed callbacks. Targets are opaque pointers (usually nodes); a node's
// cleanup unschedules everything it owns. Time is scaled by the global time scale.

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;
    // Priority given to system targets that must keep running while the game is frozen.
    static constexpr int PRIORITY_SYSTEM = -0x7fffffff;
    static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;

    Scheduler();
    ~Scheduler();

    // Calls target->update(dt) every frame. Lower priority values run earlier.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    // Calls callback(elapsed) every `interval` seconds (0 = every frame), `repeat` more times
    // after the first run (REPEAT_FOREVER: until unscheduled), the first run after `delay`.
    // Scheduling an existing key of the same target replaces its timing.
    void schedule(const std::function<void(float)>& callback, const void* target, float interval,
                  unsigned repeat, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // Pauses every target whose update or callbacks have a priority >= minPriority and returns
    // them, so that exactly those can be resumed later.
    std::set<void*> pauseAllTargetsWithMinPriority(int minPriority);
    void resumeTargets(const std::set<void*>& targets);

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Safe from any thread: runs fn on the engine thread at the start of the next update.
    void performFunctionInEngineThread(std::function<void()> fn);

    // One frame: dt is scaled by the time scale before it reaches any callback.
    void update(float dt);

private:
    struct Impl;
    Impl* impl_;
    float timeScale_ = 1.f;
    std::mutex pendingMutex_;
    std::vector<std::function<void()>> pendingFunctions_;
};

}  // namespace engine
