// Frame time figures: interpolated percentiles and the one-line summary --stats prints.

#include <gtest/gtest.h>

#include "app/FrameStats.h"

namespace tandrelle {
namespace {

TEST(FrameStatsTest, PercentilesInterpolateBetweenSortedValues) {
    struct Case {
        std::vector<double> values;
        double fraction;
        double expected;
    };
    // The place in the sorted values is fraction * (n - 1): four values at 0.5 give 1.5, halfway
    // between 2 and 3. An empty list gives 0 instead of failing.
    const Case cases[] = {
        {{}, 0.5, 0.0},
        {{7.0}, 0.99, 7.0},
        {{3.0, 1.0, 2.0}, 0.5, 2.0},
        {{4.0, 1.0, 3.0, 2.0}, 0.5, 2.5},
        {{1.0, 2.0}, 1.0, 2.0},
        {{1.0, 2.0}, 0.0, 1.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(percentile(c.values, c.fraction), c.expected);

    // Filled in falling order; 0.99 * 99 is 98.01, so the result is 99 + 0.01 * (100 - 99).
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);
    EXPECT_DOUBLE_EQ(percentile(hundred, 0.99), 99.01);  // one slow frame in a hundred shows
}

TEST(FrameStatsTest, SummaryGivesCountAndBothTimesInMilliseconds) {
    FrameStats stats;
    EXPECT_EQ(stats.summary(), "frames 0, update median 0.000 ms p99 0.000 ms, draw median 0.000 ms p99 0.000 ms");
    stats.add(0.001, 0.004);
    stats.add(0.003, 0.002);
    stats.add(0.002, 0.010);
    // Seconds go in. Draw times sort to 2, 4 and 10 ms, and 0.99 * 2 = 1.98 gives 4 + 0.98 * 6 =
    // 9.88.
    EXPECT_EQ(stats.summary(), "frames 3, update median 2.000 ms p99 2.980 ms, draw median 4.000 ms p99 9.880 ms");
}

// A long run keeps a fixed window: slow early frames leave the figures once enough later frames
// replace them, while the count goes on.
TEST(FrameStatsTest, OnlyTheLatestFramesShapeTheFiguresOfALongRun) {
    FrameStats stats;
    for (size_t i = 0; i < FrameStats::kFramesKept; ++i) stats.add(0.050, 0.050);
    for (size_t i = 0; i < FrameStats::kFramesKept; ++i) stats.add(0.001, 0.002);
    EXPECT_EQ(stats.summary(), "frames 131072, update median 1.000 ms p99 1.000 ms, draw median 2.000 ms p99 2.000 ms");
}

}  // namespace
}  // namespace tandrelle
