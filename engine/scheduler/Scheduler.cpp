// PLACEHOLDER: replaced by the scheduler work.
#include "engine/scheduler/Scheduler.h"
namespace engine {
struct Scheduler::Impl {};
Scheduler::Scheduler() : impl_(new Impl) {}
Scheduler::~Scheduler() { delete impl_; }
void Scheduler::scheduleUpdate(Node*, int, bool) {}
void Scheduler::unscheduleUpdate(const void*) {}
void Scheduler::schedule(const std::function<void(float)>&, const void*, float, unsigned, float, bool, const std::string&) {}
void Scheduler::unschedule(const std::string&, const void*) {}
bool Scheduler::isScheduled(const std::string&, const void*) const { return false; }
void Scheduler::unscheduleAllForTarget(const void*) {}
void Scheduler::unscheduleAll() {}
void Scheduler::pauseTarget(const void*) {}
void Scheduler::resumeTarget(const void*) {}
bool Scheduler::isTargetPaused(const void*) const { return false; }
std::set<void*> Scheduler::pauseAllTargetsWithMinPriority(int) { return {}; }
void Scheduler::resumeTargets(const std::set<void*>&) {}
void Scheduler::performFunctionInEngineThread(std::function<void()> fn) { std::lock_guard l(pendingMutex_); pendingFunctions_.push_back(std::move(fn)); }
void Scheduler::update(float) {}
}  // namespace engine
