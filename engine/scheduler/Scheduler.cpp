#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Float frame times add up with rounding error; a run is due when the accumulated time is within
// this margin of its delay or interval (far below one frame).
constexpr double DUE_TOLERANCE = 1e-4;

struct UpdateEntry {
    Node* target;
    int priority;
    uint64_t order;
    bool removed = false;
};

struct Timer {
    const void* target;
    std::string key;
    std::function<void(float)> callback;
    double interval;
    double delay;
    unsigned repeatsLeft;  // runs still to come after the next one; REPEAT_FOREVER never counts down
    double sinceLastRun = 0.0;
    bool hasRun = false;
    bool removed = false;

    // Adds this frame's time; true when the timer runs in this frame.
    bool advance(double dt) {
        sinceLastRun += dt;
        double wait = hasRun ? interval : delay;
        return sinceLastRun + DUE_TOLERANCE >= wait;
    }
};

struct TargetRecord {
    bool paused = false;
    std::shared_ptr<UpdateEntry> update;
    std::vector<std::shared_ptr<Timer>> timers;

    bool empty() const { return !update && timers.empty(); }
    auto findTimer(const std::string& key) {
        return std::find_if(timers.begin(), timers.end(), [&key](const auto& t) { return t->key == key; });
    }
};

bool updateRunsBefore(const std::shared_ptr<UpdateEntry>& l, const std::shared_ptr<UpdateEntry>& r) {
    if (l->priority != r->priority) return l->priority < r->priority;
    return l->order < r->order;
}

// Moves the removed entries of `list` to the end of `dead`, keeping the order of the others.
template <typename Entry>
void moveRemovedTo(std::vector<std::shared_ptr<Entry>>& list, std::vector<std::shared_ptr<void>>& dead) {
    auto firstRemoved = std::stable_partition(list.begin(), list.end(), [](const auto& e) { return !e->removed; });
    dead.insert(dead.end(), std::make_move_iterator(firstRemoved), std::make_move_iterator(list.end()));
    list.erase(firstRemoved, list.end());
}

}  // namespace

// Entries live in shared pointers so that a running callback stays alive while it unschedules
// itself. The run lists are never reshaped during an update: removal only marks an entry, and
// new entries wait in the `added` lists. Removed entries go to the graveyard, which is emptied
// at the end of each public call, once the books are consistent again: destroying a callback can
// release the last reference to a node, whose destructor calls back into the scheduler.
struct Scheduler::Impl {
    std::unordered_map<const void*, TargetRecord> targets;
    std::vector<std::shared_ptr<UpdateEntry>> updates;  // in run order
    std::vector<std::shared_ptr<Timer>> timers;         // in scheduling order
    std::vector<std::shared_ptr<UpdateEntry>> addedUpdates;
    std::vector<std::shared_ptr<Timer>> addedTimers;
    std::vector<std::shared_ptr<void>> graveyard;
    bool updating = false;
    uint64_t nextOrder = 0;

    std::mutex pendingMutex;
    std::vector<std::function<void()>> pendingFunctions;

    TargetRecord& recordFor(const void* target, bool paused) {
        auto [it, inserted] = targets.try_emplace(target);
        if (inserted) it->second.paused = paused;
        return it->second;
    }

    TargetRecord* findRecord(const void* target) {
        auto it = targets.find(target);
        return it == targets.end() ? nullptr : &it->second;
    }

    bool isPaused(const void* target) const {
        auto it = targets.find(target);
        return it != targets.end() && it->second.paused;
    }

    void forgetIfEmpty(const void* target) {
        auto it = targets.find(target);
        if (it != targets.end() && it->second.empty()) targets.erase(it);
    }

    void addUpdate(std::shared_ptr<UpdateEntry> entry) {
        if (updating) {
            addedUpdates.push_back(std::move(entry));
            return;
        }
        auto at = std::upper_bound(updates.begin(), updates.end(), entry, updateRunsBefore);
        updates.insert(at, std::move(entry));
    }

    void addTimer(std::shared_ptr<Timer> timer) { (updating ? addedTimers : timers).push_back(std::move(timer)); }

    void removeUpdate(TargetRecord& record) {
        if (!record.update) return;
        record.update->removed = true;
        record.update.reset();
        collectRemoved();
    }

    void removeTimer(TargetRecord& record, std::vector<std::shared_ptr<Timer>>::iterator timer) {
        (*timer)->removed = true;
        record.timers.erase(timer);
        collectRemoved();
    }

    void removeAllOf(TargetRecord& record) {
        if (record.update) record.update->removed = true;
        record.update.reset();
        for (const auto& timer : record.timers) timer->removed = true;
        record.timers.clear();
        collectRemoved();
    }

    // Outside an update, removed entries leave the run lists at once.
    void collectRemoved() {
        if (updating) return;
        moveRemovedTo(updates, graveyard);
        moveRemovedTo(timers, graveyard);
    }

    void mergeAdded() {
        std::vector<std::shared_ptr<UpdateEntry>> newUpdates = std::move(addedUpdates);
        std::vector<std::shared_ptr<Timer>> newTimers = std::move(addedTimers);
        addedUpdates.clear();
        addedTimers.clear();
        moveRemovedTo(newUpdates, graveyard);
        moveRemovedTo(newTimers, graveyard);
        for (auto& entry : newUpdates) addUpdate(std::move(entry));
        for (auto& timer : newTimers) timers.push_back(std::move(timer));
    }

    void emptyGraveyard() {
        std::vector<std::shared_ptr<void>> dead = std::move(graveyard);
        graveyard.clear();
        // `dead` dies here, after the books are consistent.
    }

    void runPendingFunctions() {
        std::vector<std::function<void()>> functions;
        {
            std::lock_guard<std::mutex> lock(pendingMutex);
            functions.swap(pendingFunctions);
        }
        for (const auto& fn : functions) fn();
    }

    void runUpdates(float dt) {
        // Indexing: the list is not reshaped while updating, and entries are checked one by one.
        for (size_t i = 0; i < updates.size(); ++i) {
            std::shared_ptr<UpdateEntry> entry = updates[i];
            if (entry->removed || isPaused(entry->target)) continue;
            entry->target->update(dt);
        }
    }

    void runTimers(float dt) {
        for (size_t i = 0; i < timers.size(); ++i) {
            std::shared_ptr<Timer> timer = timers[i];
            if (timer->removed || isPaused(timer->target) || !timer->advance(dt)) continue;
            float elapsed = static_cast<float>(timer->sinceLastRun);
            finishRun(*timer);
            timer->callback(elapsed);
        }
    }

    // Books the run before calling, so that the callback sees a finished one-shot timer as
    // unscheduled and may schedule its key again.
    void finishRun(Timer& timer) {
        timer.sinceLastRun = 0.0;
        timer.hasRun = true;
        if (timer.repeatsLeft == REPEAT_FOREVER) return;
        if (timer.repeatsLeft > 0) {
            --timer.repeatsLeft;
            return;
        }
        TargetRecord* record = findRecord(timer.target);
        auto it = record->findTimer(timer.key);
        removeTimer(*record, it);
        forgetIfEmpty(timer.target);
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() {
    discardPendingFunctions();
    unscheduleAll();
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target) {
        Log::write("Scheduler", "scheduleUpdate: null target ignored");
        return;
    }
    TargetRecord& record = impl_->recordFor(target, paused);
    if (record.update && record.update->priority == priority) return;
    impl_->removeUpdate(record);
    record.update = std::make_shared<UpdateEntry>(UpdateEntry{target, priority, impl_->nextOrder++});
    impl_->addUpdate(record.update);
    impl_->emptyGraveyard();
}

void Scheduler::unscheduleUpdate(const void* target) {
    TargetRecord* record = impl_->findRecord(target);
    if (!record) return;
    impl_->removeUpdate(*record);
    impl_->forgetIfEmpty(target);
    impl_->emptyGraveyard();
}

void Scheduler::schedule(const std::function<void(float)>& callback, const void* target, float interval,
                         unsigned repeat, float delay, bool paused, const std::string& key) {
    if (!target || !callback) {
        Log::write("Scheduler", "schedule '" + key + "': null target or callback ignored");
        return;
    }
    if (!(interval >= 0.f) || !(delay >= 0.f)) {
        Log::write("Scheduler", "schedule '" + key + "': negative interval or delay taken as 0");
        interval = interval >= 0.f ? interval : 0.f;
        delay = delay >= 0.f ? delay : 0.f;
    }
    TargetRecord& record = impl_->recordFor(target, paused);
    auto existing = record.findTimer(key);
    if (existing != record.timers.end()) impl_->removeTimer(record, existing);
    auto timer = std::make_shared<Timer>(Timer{target, key, callback, interval, delay, repeat});
    record.timers.push_back(timer);
    impl_->addTimer(std::move(timer));
    impl_->emptyGraveyard();
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    TargetRecord* record = impl_->findRecord(target);
    if (!record) return;
    auto timer = record->findTimer(key);
    if (timer == record->timers.end()) return;
    impl_->removeTimer(*record, timer);
    impl_->forgetIfEmpty(target);
    impl_->emptyGraveyard();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    TargetRecord* record = impl_->findRecord(target);
    return record && record->findTimer(key) != record->timers.end();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    TargetRecord* record = impl_->findRecord(target);
    if (!record) return;
    impl_->removeAllOf(*record);
    impl_->targets.erase(target);
    impl_->emptyGraveyard();
}

void Scheduler::unscheduleAll() {
    std::unordered_map<const void*, TargetRecord> targets = std::move(impl_->targets);
    impl_->targets.clear();
    for (auto& [target, record] : targets) impl_->removeAllOf(record);
    impl_->emptyGraveyard();
    // `targets` dies last; it only holds entries that are already out of every list.
}

void Scheduler::pauseTarget(const void* target) {
    if (TargetRecord* record = impl_->findRecord(target)) record->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (TargetRecord* record = impl_->findRecord(target)) record->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const { return impl_->isPaused(target); }

std::set<void*> Scheduler::pauseAllTargetsWithMinPriority(int minPriority) {
    std::set<void*> paused;
    for (auto& [target, record] : impl_->targets) {
        if (record.paused) continue;
        bool updateQualifies = record.update && record.update->priority >= minPriority;
        bool callbacksQualify = !record.timers.empty() && PRIORITY_OF_CALLBACKS >= minPriority;
        if (!updateQualifies && !callbacksQualify) continue;
        record.paused = true;
        paused.insert(const_cast<void*>(target));
    }
    return paused;
}

void Scheduler::resumeTargets(const std::set<void*>& targets) {
    for (void* target : targets) resumeTarget(target);
}

void Scheduler::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.f) {
        Log::debug("Scheduler", "setTimeScale: %f refused", static_cast<double>(scale));
        return;
    }
    timeScale_ = scale;
}

void Scheduler::performFunctionInEngineThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(impl_->pendingMutex);
    impl_->pendingFunctions.push_back(std::move(fn));
}

void Scheduler::discardPendingFunctions() {
    std::vector<std::function<void()>> discarded;
    {
        std::lock_guard<std::mutex> lock(impl_->pendingMutex);
        discarded.swap(impl_->pendingFunctions);
    }
    // `discarded` dies outside the lock: a captured node may call back into the scheduler.
}

void Scheduler::update(float dt) {
    if (impl_->updating) {
        Log::write("Scheduler", "update called from inside an update; ignored");
        return;
    }
    if (!std::isfinite(dt) || dt < 0.f) {
        Log::debug("Scheduler", "update: frame time %f taken as 0", static_cast<double>(dt));
        dt = 0.f;
    }
    impl_->runPendingFunctions();
    float scaled = dt * timeScale_;
    impl_->updating = true;
    impl_->runUpdates(scaled);
    impl_->runTimers(scaled);
    impl_->updating = false;
    impl_->collectRemoved();
    impl_->mergeAdded();
    impl_->emptyGraveyard();
}

}  // namespace engine
