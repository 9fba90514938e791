// The process's gettimeofday(): the time of day in both modes, the coarse one within a tick.

#include "engine/base/CoarseWallClock.h"

#include <gtest/gtest.h>
#include <sys/time.h>
#include <time.h>

#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

int64_t microseconds(const timeval& tv) { return int64_t{tv.tv_sec} * 1000000 + tv.tv_usec; }

TEST(CoarseWallClockTest, BothModesTellTheTimeOfDay) {
    for (bool coarse : {false, true}) {
        setCoarseWallClock(coarse);
        timespec before{};
        clock_gettime(CLOCK_REALTIME, &before);
        timeval read{};
        ASSERT_EQ(gettimeofday(&read, nullptr), 0);
        const int64_t exact = int64_t{before.tv_sec} * 1000000 + before.tv_nsec / 1000;
        // The coarse clock lags by at most a tick (well under 50 ms); the exact one never does.
        EXPECT_LT(std::llabs(microseconds(read) - exact), coarse ? 50000 : 5000) << "coarse " << coarse;
        if (!coarse) {
            EXPECT_GE(microseconds(read), exact);
        }
    }
    setCoarseWallClock(false);
}

}  // namespace
}  // namespace engine
