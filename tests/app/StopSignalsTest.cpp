// A stop signal ends the game even when the engine thread is stuck in a call that never returns:
// after the grace time, or at once on a second signal.

#include "app/StopSignals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace tandrelle {
namespace {

// Runs a child that watches the signals with the grace time, receives `signals` SIGTERMs and
// then hangs; its exit status, or -1 when it was still running after the deadline.
int StatusOfAStuckGame(int signals, unsigned graceSeconds) {
    const pid_t child = ::fork();
    if (child == 0) {
        watchStopSignals(graceSeconds);
        for (int i = 0; i < signals; ++i) ::raise(SIGTERM);
        if (!isStopRequested()) ::_exit(3);
        for (;;) ::pause();  // a call that never returns
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StopSignalsTest, AStuckGameEndsAfterTheGraceTimeOrAtASecondSignal) {
    const struct {
        int signals;
        unsigned graceSeconds;  // an hour: only the second signal can end it before the deadline
    } cases[] = {{1, 1}, {2, 3600}};
    for (const auto& c : cases)
        EXPECT_EQ(StatusOfAStuckGame(c.signals, c.graceSeconds), 128 + SIGTERM) << c.signals << " signals";
}

}  // namespace
}  // namespace tandrelle
