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
