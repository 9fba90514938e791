// Counters fed by outside values (host grants, a damaged save or cloud copy) stop at the 32-bit
// limits instead of wrapping, and the reward points never loop on a stored value past a cycle.

#include <gtest/gtest.h>

#include <climits>

#include "MainManagerTestSupport.h"
#include "common/MyUtil.h"

namespace {

using game_testing::MainManagerTest;

TEST(SaturatingAddTest, HoldsAtTheLimits) {
    const struct {
        int32_t a, b, sum;
    } cases[] = {
        {1, 2, 3},          {INT_MAX, 1, INT_MAX},        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, -1, INT_MIN}, {INT_MIN, INT_MAX, -1},    {-5, 3, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(MyUtil::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST_F(MainManagerTest, OutsideValuesAtTheLimitsSaturateInsteadOfWrapping) {
    User().gold = INT_MAX - 10;
    Main()->AddGold(1000);
    EXPECT_EQ(Main()->GetGold(), INT_MAX);

    User().saveCount = INT_MAX;
    Main()->WriteUserInfo(false, false, false);
    EXPECT_EQ(User().saveCount, INT_MAX);
    EXPECT_EQ(SavedUser()->saveCount, INT_MAX);

    User().score = {INT_MAX - 1, 0};
    Main()->AddScore(0, 50);
    EXPECT_EQ(Main()->GetScore(0), INT_MAX);

    User().starList = {INT_MAX, 3, 3};
    EXPECT_EQ(Main()->GetTotalStar(), INT_MAX);
}

TEST_F(MainManagerTest, RewardPointsFromAStoredValuePastTheCycleEndAndKeepTheBalances) {
    const struct {
        int stored;
        int points;
    } cases[] = {{INT_MAX, 10}, {INT_MAX - 5, INT_MAX}, {0, INT_MAX}, {-40, 60}};
    for (const auto& c : cases) {
        User() = UserInfo();
        User().rewardScore = c.stored;
        Main()->AddRewardPresentScore(c.points);
        const MetaInfo* meta = MetaInfo::GetInstance();
        const int cycle = meta->presentScoreStep * static_cast<int>(meta->presentRewards.size());
        EXPECT_GE(User().rewardScore, 0) << c.stored << " + " << c.points;
        EXPECT_LT(User().rewardScore, cycle) << c.stored << " + " << c.points;
        EXPECT_GE(User().gold, 300) << c.stored << " + " << c.points;
        for (int32_t count : User().itemList) EXPECT_GE(count, 0) << c.stored << " + " << c.points;
    }
}

TEST_F(MainManagerTest, ManyCyclesOfRewardPointsGrantEveryRowOncePerCycle) {
    const std::vector<std::vector<int>>& rows = MetaInfo::GetInstance()->presentRewards;
    const int cycle = MetaInfo::GetInstance()->presentScoreStep * static_cast<int>(rows.size());
    UserInfo expected;
    for (int pass = 0; pass < 3; ++pass)
        for (size_t row = 0; row < rows.size(); ++row) {
            expected.gold += rows[row][0];
            for (size_t item = 0; item < 4; ++item) expected.itemList[item] += rows[row][item + 1];
        }
    expected.gold += 5 + 10 + 5;  // and rows 0, 1, 2 once more

    User().rewardScore = 30;
    Main()->AddRewardPresentScore(3 * cycle + 120);
    EXPECT_EQ(User().gold, expected.gold);
    EXPECT_EQ(User().itemList, expected.itemList);
    EXPECT_EQ(User().rewardScore, 150);
}

}  // namespace
