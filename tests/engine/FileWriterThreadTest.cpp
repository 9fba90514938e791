// The file writer thread: saves leave the engine thread, land in order, and none is lost.

#include "engine/files/FileWriterThread.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/AtomicWrite.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A file that cannot be opened reads as an empty string, so a missing save shows up as a failed
// comparison with its expected text. Binary mode keeps the bytes as they were written.
std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Holds the writer inside one write until opened, so that what queues behind it can be seen.
class Gate {
public:
    // entered_ is set before the wait, and the wait releases the mutex, so open() can take it
    // while a write is held here. If the gate is already open, the predicate lets the caller
    // through at once.
    void pass() {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
    }
    void waitUntilEntered() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return entered_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    // Guards both flags. Neither goes back to false, so a gate serves for one hold only.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
};

// Each test begins with a running writer. TearDown also runs after the test that has already
// called stop(), so stopping twice has to be harmless.
class FileWriterThreadTest : public ::testing::Test {
protected:
    void SetUp() override { FileWriterThread::start(); }
    void TearDown() override { FileWriterThread::stop(); }
    test_support::TempFolder folder_;
};

TEST_F(FileWriterThreadTest, WritesRunInOrderAndALaterWriteOfAFileReplacesAQueuedOne) {
    Gate gate;
    std::vector<std::string> ran;  // touched by the writer thread only until drain() returns
    // The name is copied into the returned job because the job runs after record() has returned;
    // ran is shared by reference and must outlive the queue.
    auto record = [&ran](std::string what) {
        return [&ran, what] {
            ran.push_back(what);
            return true;
        };
    };
    EXPECT_TRUE(FileWriterThread::queue("a", [&] {
        gate.pass();
        ran.push_back("a");
        return true;
    }));
    // From here the writer is held inside "a", before its push_back. That keeps the three later
    // jobs queued and lets this thread look at ran without a race.
    gate.waitUntilEntered();
    FileWriterThread::queue("b", record("b1"));
    FileWriterThread::queue("c", record("c"));
    FileWriterThread::queue("b", record("b2"));
    EXPECT_TRUE(ran.empty());  // the caller did not wait for any of them
    gate.open();
    FileWriterThread::drain();
    // The second "b" drops "b1" and queues behind "c" instead of taking the old place, which gives
    // a, c, b2.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c", "b2"}));
}

TEST_F(FileWriterThreadTest, AReadWaitsForTheQueuedWriteOfItsFile) {
    Gate gate;
    const std::string path = folder_.file("save.json");
    FileWriterThread::queue(path, [&] {
        gate.pass();
        return writeFileAtomically(path, "new");
    });
    gate.waitUntilEntered();
    // The gate needs another thread to open it, since this one may already be blocked in
    // waitFor(). Whichever comes first, the file must hold the new text when waitFor() returns.
    std::thread opener([&] { gate.open(); });
    FileWriterThread::waitFor(path);
    EXPECT_EQ(contentsOf(path), "new");
    opener.join();
}

TEST_F(FileWriterThreadTest, StopWritesEverythingQueuedAndLaterWritesRunAtOnce) {
    // Fifty saves go round five files, so each file is queued ten times. The last round is saves
    // 45 to 49: save0 must end with "v45" and save4 with "v49".
    for (int save = 0; save < 50; ++save)
        EXPECT_TRUE(queueFileWrite(folder_.file("save" + std::to_string(save % 5)), "v" + std::to_string(save)));
    FileWriterThread::stop();
    for (int file = 0; file < 5; ++file)
        EXPECT_EQ(contentsOf(folder_.file("save" + std::to_string(file))), "v" + std::to_string(45 + file));
    EXPECT_FALSE(FileWriterThread::isRunning());

    // With the thread stopped, the result must be on disk as soon as the call returns, so nothing
    // is waited for before the read.
    EXPECT_TRUE(queueFileWrite(folder_.file("after"), "inline"));
    EXPECT_EQ(contentsOf(folder_.file("after")), "inline");
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(FileWriterThreadTest, AForkedCopyWritesInlineAndDoesNotWaitForTheParentsThread) {
    Gate gate;
    FileWriterThread::queue("held", [&] {
        gate.pass();
        return true;
    });
    gate.waitUntilEntered();  // the parent's writer is busy while the copy runs
    const std::string path = folder_.file("child");
    // fork() copies only the calling thread. The child inherits the state with "held" unfinished
    // but has no writer to finish it, so waiting for that thread would never end.
    const pid_t child = ::fork();
    // The child reports through its exit code and leaves by _exit, which skips the test framework
    // and the exit handlers inherited from the parent.
    if (child == 0) {
        bool written = queueFileWrite(path, "from the copy") && contentsOf(path) == "from the copy";
        FileWriterThread::waitFor("held");
        ::_exit(written && !FileWriterThread::isRunning() ? 0 : 1);
    }
    int status = -1;
    // The check on child keeps a failed fork's -1 out of waitpid, where it would mean any child.
    const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
    gate.open();
    FileWriterThread::waitFor("held");  // the writer has left the gate before the gate goes
    // Asserted only after the gate is open and the writer is out of it: a failed ASSERT returns at
    // once and would destroy the gate while the writer still used it.
    ASSERT_TRUE(waited);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace engine
