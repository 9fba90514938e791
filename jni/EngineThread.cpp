/*
 * Decides between running work at once and queueing it by comparing the caller's id with one
 * atomic id.
 */
#include "jni/EngineThread.h"

#include <atomic>
#include <thread>

#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace jni_seam {
namespace {
// The default id matches no running thread, so OnEngineThread is false until the first mark.
std::atomic<std::thread::id> engineThread{};
}

void MarkEngineThread() { engineThread = std::this_thread::get_id(); }

bool OnEngineThread() { return engineThread.load() == std::this_thread::get_id(); }

void RunOnEngineThread(std::function<void()> work) {
    if (OnEngineThread())
        work();
    else
        engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(work));
}

}  // namespace jni_seam
