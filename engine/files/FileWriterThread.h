#pragma once
// Writes files on a thread of their own, so that a save never makes the engine thread wait on the
// disk. Writes run one at a time in the order they were queued; a write queued while an earlier
// one of the same file still waits takes its place at the back of the queue (the last write of a
// file wins, and a file is never written older than it was queued). stop() drains the queue, and
// it runs at exit too, so nothing queued is lost when the process ends; a kill leaves each file
// as its last finished write made it (every write is atomic).
//
// Until start() (and after stop()), queue() runs the write at once on the caller's thread: tests
// and tools see their files written when the call returns.

#include <functional>
#include <string>

namespace engine {

class FileWriterThread {
public:
    // A write of one file; false (after its own log line) when it failed.
    using Write = std::function<bool()>;

    static void start();
    static void stop();
    static bool isRunning();

    // Hands `write` of `path` to the thread and returns true, or runs it now and returns its result
    // when the thread is not running or the caller is the thread itself.
    static bool queue(const std::string& path, Write write);
    // Returns once no write of `path` is queued or running, so that a read sees the last write.
    static void waitFor(const std::string& path);
    // Returns once every write queued so far has finished.
    static void drain();
};

}  // namespace engine
