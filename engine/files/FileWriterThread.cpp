#include "engine/files/FileWriterThread.h"

#include <pthread.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct QueuedWrite {
    std::string path;
    FileWriterThread::Write write;
};

// The queue and the thread that empties it. `accepting` holds from start() until the thread has
// written the last queued file after a stop; `busyPath` names the write running right now.
struct Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QueuedWrite> queue;
    std::string busyPath;
    bool busy = false;
    bool accepting = false;
    bool stopping = false;
    std::thread thread;

    bool pending(const std::string& path) const {
        if (busy && busyPath == path) return true;
        for (const QueuedWrite& queued : queue)
            if (queued.path == path) return true;
        return false;
    }
};

Writer& writer() {
    static Writer instance;
    return instance;
}

thread_local bool onWriterThread = false;

// A forked copy of the process (the strong autoplay's candidate shots) has no writer thread: its
// writes run inline again, and the copy never waits on or joins a thread it does not have. The
// parent holds the lock across the fork so that the copy's queue is in a known state.
void lockForFork() { writer().mutex.lock(); }
void unlockAfterFork() { writer().mutex.unlock(); }
void forgetThreadInChild() {
    Writer& w = writer();
    if (w.thread.joinable()) new std::thread(std::move(w.thread));  // never joined nor destroyed here
    w.queue.clear();
    w.busy = false;
    w.accepting = false;
    w.stopping = false;
    w.mutex.unlock();
}

void runWrites() {
    onWriterThread = true;
    Writer& w = writer();
    std::unique_lock lock(w.mutex);
    for (;;) {
        w.changed.wait(lock, [&] { return w.stopping || !w.queue.empty(); });
        if (w.queue.empty()) {  // stopping, and everything is written
            w.accepting = false;
            return;
        }
        QueuedWrite next = std::move(w.queue.front());
        w.queue.pop_front();
        w.busy = true;
        w.busyPath = next.path;
        lock.unlock();
        next.write();
        lock.lock();
        w.busy = false;
        w.changed.notify_all();
    }
}

}  // namespace

void FileWriterThread::start() {
    Writer& w = writer();
    std::lock_guard lock(w.mutex);
    if (w.thread.joinable()) return;
    static const bool registered = std::atexit(&FileWriterThread::stop) == 0 &&
                                   ::pthread_atfork(lockForFork, unlockAfterFork, forgetThreadInChild) == 0;
    (void)registered;
    w.stopping = false;
    w.accepting = true;
    w.thread = std::thread(runWrites);
}

void FileWriterThread::stop() {
    Writer& w = writer();
    {
        std::lock_guard lock(w.mutex);
        if (!w.thread.joinable()) return;
        w.stopping = true;
    }
    w.changed.notify_all();
    w.thread.join();
}

bool FileWriterThread::isRunning() {
    Writer& w = writer();
    std::lock_guard lock(w.mutex);
    return w.accepting && !w.stopping;
}

bool FileWriterThread::queue(const std::string& path, Write write) {
    Writer& w = writer();
    {
        std::lock_guard lock(w.mutex);
        // While a stop drains the queue, new writes still join it: written inline they could
        // overtake an older queued write of the same file.
        if (w.accepting && !onWriterThread) {
            std::erase_if(w.queue, [&](const QueuedWrite& queued) { return queued.path == path; });
            w.queue.push_back({path, std::move(write)});
            w.changed.notify_all();
            return true;
        }
    }
    return write();
}

void FileWriterThread::waitFor(const std::string& path) {
    if (onWriterThread) return;
    Writer& w = writer();
    std::unique_lock lock(w.mutex);
    w.changed.wait(lock, [&] { return !w.pending(path); });
}

void FileWriterThread::drain() {
    if (onWriterThread) return;
    Writer& w = writer();
    std::unique_lock lock(w.mutex);
    w.changed.wait(lock, [&] { return w.queue.empty() && !w.busy; });
}

}  // namespace engine
