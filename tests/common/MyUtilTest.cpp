/*
 * Pins the results of MyUtil's text and range helpers at their edges, such as zero, negative
 * numbers and both ends of a range.
 */
#include <gtest/gtest.h>

#include "common/MyUtil.h"

TEST(MyUtil, IntToStringAndContainInt) {
    EXPECT_EQ(MyUtil::IntToString(-42), "-42");
    EXPECT_EQ(MyUtil::IntToString(0), "0");
    EXPECT_TRUE(MyUtil::ContainInt(5, 5, 9));
    EXPECT_TRUE(MyUtil::ContainInt(9, 5, 9));
    EXPECT_FALSE(MyUtil::ContainInt(10, 5, 9));
    EXPECT_FALSE(MyUtil::ContainInt(4, 5, 9));
}

// 3723 seconds are one hour, 2 minutes and 3 seconds, so 1:02:03. The leading unit goes unpadded,
// hours run on past 24, and a negative time shows as zero.
TEST(MyUtil, ClockTextCountsDownInMinutesAndFromAnHourOnInHours) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{-5, "0:00"}, {0, "0:00"}, {9, "0:09"}, {66, "1:06"}, {1801, "30:01"}, {3599, "59:59"},
                 {3600, "1:00:00"}, {3723, "1:02:03"}, {90061, "25:01:01"}};
    for (const auto& c : cases) EXPECT_EQ(MyUtil::ClockText(c.seconds), c.text) << c.seconds;
}

TEST(MyUtil, FillInReplacesTheFirstMarkerOnly) {
    EXPECT_EQ(MyUtil::FillIn("opens in {time}.", "{time}", "1:06"), "opens in 1:06.");
    EXPECT_EQ(MyUtil::FillIn("{time} {time}", "{time}", "x"), "x {time}");
    EXPECT_EQ(MyUtil::FillIn("no marker", "{time}", "x"), "no marker");
}
