// Stars, scores, review prompts, full-screen and rewarded advertisements, the treasure box,
// reward presents and the achievement and leaderboard reports.

#include <gtest/gtest.h>

#include <limits>

#include "MainManagerTestSupport.h"

namespace {

using game_testing::MainManagerTest;

std::vector<std::pair<int, int>> ReportsOf(const game_testing::FakeHost& host, int id) {
    std::vector<std::pair<int, int>> reports;
    for (const auto& message : host.Sent())
        if (message.id == id) reports.emplace_back(message.a, message.b);
    return reports;
}

// ---- Stars ----

TEST_F(MainManagerTest, SettingAStarGrowsTheListKeepsTheBestAndAlwaysSavesWithTheDeviceFile) {
    Main()->SetStar(9, 2);
    EXPECT_EQ(User().starList, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(SavedUser()->starList, User().starList);
    EXPECT_TRUE(DeviceFileWritten());

    Main()->SetStar(9, 1);
    EXPECT_EQ(Main()->GetStar(9), 2);
    EXPECT_EQ(SavedUser()->saveCount, 2);
    EXPECT_TRUE(Host().Sent().empty());

    EXPECT_EQ(Main()->GetStar(10), 0);
    EXPECT_EQ(Main()->GetStar(-1), 0);
}

TEST_F(MainManagerTest, AStarOutsideTheStagesIsRefused) {
    Main()->SetStar(-1, 3);
    Main()->SetStar(4000, 3);
    EXPECT_TRUE(User().starList.empty());
    EXPECT_FALSE(UserFileWritten());
    Main()->SetStar(3999, 3);
    EXPECT_EQ(User().starList.size(), 4000u);
}

TEST_F(MainManagerTest, TotalsAndTheClearedRunReadTheStarList) {
    const struct {
        std::vector<int32_t> stars;
        int total;
        int clearIndex;
    } cases[] = {
        {{}, 0, -1}, {{3, 1, 0, 2}, 6, 1}, {{3, -1, 3}, 3, 0}, {{0, 3}, 3, -1}, {{1, 2, 3}, 6, 2},
    };
    for (const auto& c : cases) {
        User().starList = c.stars;
        EXPECT_EQ(Main()->GetTotalStar(), c.total) << ::testing::PrintToString(c.stars);
        EXPECT_EQ(Main()->GetStageClearIndex(), c.clearIndex) << ::testing::PrintToString(c.stars);
    }
    EXPECT_EQ(Main()->GetStageSize(), 4000);
}

// ---- Scores ----

TEST_F(MainManagerTest, AScoreIsStoredAndSavedOnlyWhenItBeatsTheBest) {
    EXPECT_TRUE(Main()->SetScore(0, 50));
    EXPECT_FALSE(Main()->SetScore(0, 50));
    EXPECT_FALSE(Main()->SetScore(0, 20));
    EXPECT_EQ(SavedUser()->saveCount, 1);
    EXPECT_EQ(SavedUser()->score[0], 50);

    EXPECT_TRUE(Main()->AddScore(1, 1));
    EXPECT_TRUE(Main()->AddScore(1, 1));
    EXPECT_EQ(Main()->GetScore(1), 2);
    EXPECT_FALSE(Main()->AddScore(1, 0));
    EXPECT_FALSE(Main()->SetScore(2, 10));
}

// Counters and times read from a save at their limit stay there: nothing the game adds overflows.
TEST_F(MainManagerTest, CountersAtTheirLimitSaturate) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    UserInfo& user = User();
    user.saveCount = user.gold = user.stageAccessCount = user.rewardScore = kMost;
    user.score = {kMost, kMost};
    user.itemList.assign(user.itemList.size(), kMost);
    Main()->AddAccessCount(1);
    Main()->AddGold(5);
    Main()->AddScore(0, 7);
    Main()->AddItem(0, 2);
    Main()->AddRewardPresentScore(1000);
    Main()->WriteUserInfo(true, true, true);
    user.lastAccessEventTime = std::numeric_limits<int64_t>::max();  // a time far in the future
    EXPECT_FALSE(Main()->GetCanGetTresureBox());
    const struct {
        const char* name;
        int32_t value;
    } counters[] = {{"saveCount", user.saveCount},
                    {"gold", user.gold},
                    {"stageAccessCount", user.stageAccessCount},
                    {"score", user.score[0]},
                    {"item", user.itemList[0]}};
    for (const auto& c : counters) EXPECT_EQ(c.value, kMost) << c.name;
    EXPECT_GE(user.rewardScore, 0);
    EXPECT_EQ(SavedUser()->saveCount, kMost);
}

// ---- Reviews and advertisements ----

TEST_F(MainManagerTest, AReviewPromptIsDueAfterTenThenFifteenStageStarts) {
    Main()->AddAccessCount(9);
    EXPECT_FALSE(Main()->CanReview());
    Main()->AddAccessCount(1);
    EXPECT_TRUE(Main()->CanReview());
    EXPECT_FALSE(UserFileWritten()) << "counting stage starts does not save";

    Main()->SetReview(false);
    EXPECT_EQ(User().reviewCount, 1);
    EXPECT_EQ(User().stageAccessCount, 0);
    EXPECT_EQ(SavedUser()->reviewCount, 1);
    EXPECT_EQ(Host().Count(kRequestReview), 0);

    Main()->AddAccessCount(14);
    EXPECT_FALSE(Main()->CanReview());
    Main()->AddAccessCount(1);
    EXPECT_TRUE(Main()->CanReview());
    Main()->SetReview(false);
    EXPECT_EQ(User().reviewCount, 2);
    Main()->AddAccessCount(100);
    EXPECT_FALSE(Main()->CanReview()) << "at most two prompts";
}

TEST_F(MainManagerTest, AnAcceptedReviewUsesUpBothPromptsAndOpensTheStorePage) {
    Main()->AddAccessCount(10);
    Main()->SetReview(true);
    EXPECT_EQ(User().reviewCount, 2);
    EXPECT_EQ(Host().Last(kRequestReview).text, "com.vantorel.ricobolt4");
    EXPECT_EQ(SavedUser()->reviewCount, 2);
}

TEST_F(MainManagerTest, AReviewThatIsNotDueOnlyResetsTheAdvertisementPoints) {
    Main()->AddAdsCount(1);
    Main()->SetReview(true);
    EXPECT_EQ(Main()->GetAdsCounter(), 0);
    EXPECT_EQ(User().reviewCount, 0);
    EXPECT_FALSE(UserFileWritten());
    EXPECT_TRUE(Host().Sent().empty());
}

TEST_F(MainManagerTest, FullScreenAdvertisementsWaitForBothReviewPromptsAndEnoughPoints) {
    Main()->AddAdsCount(1);
    Main()->AddAdsCount(2);
    Main()->AddAdsCount(3);   // no such kind
    Main()->AddAdsCount(-1);  // no such kind
    EXPECT_EQ(Main()->GetAdsCounter(), 720);
    User().reviewCount = 1;
    EXPECT_FALSE(Main()->CanAds());

    User().reviewCount = 2;
    EXPECT_TRUE(Main()->CanAds());
    Main()->SetAds();
    EXPECT_EQ(Main()->GetAdsCounter(), 0);
    EXPECT_TRUE(engine::Log::contains("AdsPlay"));
    EXPECT_EQ(Host().SentIds(), std::vector<int>{kRequestFullAd});

    Main()->AddAdsCount(0);
    EXPECT_FALSE(Main()->CanAds());
    Main()->AddAdsCount(0);
    EXPECT_TRUE(Main()->CanAds());
}

TEST_F(MainManagerTest, ARewardedAdvertisementIsReadyWhenAllowedAndLoaded) {
    EXPECT_FALSE(Main()->GetReadyRewardAds());
    Main()->SetRewardAds(true, 1);
    EXPECT_TRUE(Main()->GetReadyRewardAds());
    Main()->SetRewardAds(false, 0);
    EXPECT_FALSE(Main()->GetReadyRewardAds());
    Main()->SetRewardAds(true, 2);  // no such flag
    EXPECT_FALSE(Main()->GetReadyRewardAds());
    Main()->SetRewardAds(true, 0);
    EXPECT_TRUE(Main()->GetReadyRewardAds());
}

// ---- Treasure box ----

TEST_F(MainManagerTest, TheTreasureBoxOpensMoreThanHalfAnHourAfterTheLastOne) {
    User().lastAccessEventTime = kNow - 1800;
    EXPECT_FALSE(Main()->GetCanGetTresureBox());
    EXPECT_FALSE(Main()->GetTresureBox());
    EXPECT_FALSE(UserFileWritten());

    SetNow(kNow + 1);
    EXPECT_TRUE(Main()->GetCanGetTresureBox());
    EXPECT_TRUE(Main()->GetTresureBox());
    EXPECT_EQ(Main()->GetGold(), 330);
    EXPECT_EQ(User().lastAccessEventTime, kNow + 1);
    EXPECT_EQ(SavedUser()->lastAccessEventTime, kNow + 1);
    EXPECT_FALSE(Main()->GetCanGetTresureBox());
}

// ---- Reward presents ----

TEST_F(MainManagerTest, RewardPointsGrantOnePresentPerMultipleOfFiftyInOrder) {
    User().rewardScore = 30;
    Main()->AddRewardPresentScore(120);  // 50, 100, 150: rows 0, 1, 2
    EXPECT_EQ(Main()->GetRewardPresentScore(), 150);
    EXPECT_EQ(Main()->GetGold(), 300 + 5 + 10 + 5);
    EXPECT_EQ(SavedUser()->rewardScore, 150);
}

TEST_F(MainManagerTest, RewardPointsWrapAfterTheLastPresentRow) {
    User().rewardScore = 390;
    Main()->AddRewardPresentScore(20);  // 400: row 7, one of item 1
    EXPECT_EQ(Main()->GetRewardPresentScore(), 10);
    EXPECT_EQ(Main()->GetItem(1), 4);
    EXPECT_EQ(Main()->GetGold(), 300);

    User().rewardScore = 350;
    Main()->AddRewardPresentScore(50);
    EXPECT_EQ(Main()->GetRewardPresentScore(), 0);
    EXPECT_EQ(Main()->GetItem(1), 5);
}

TEST_F(MainManagerTest, RewardPointsSaveWithUploadReportsAndTheDeviceFile) {
    User().starList = {3, 3, 3, 2};
    Main()->AddRewardPresentScore(0);
    EXPECT_EQ(User().saveCount, 1);
    EXPECT_TRUE(UserFileWritten());
    EXPECT_TRUE(DeviceFileWritten());
    EXPECT_EQ(Host().SentIds(), (std::vector<int>{kRequestGooglePlaySave, kRequestAchievementRecord,
                                                  kRequestLeaderboardRecord, kRequestLeaderboardRecord,
                                                  kRequestLeaderboardRecord}));
    EXPECT_EQ(Host().Last(kRequestGooglePlaySave).text, FileManager::GetInstance()->ParseUserFile_ToStr(User()));
}

TEST_F(MainManagerTest, AGrantedPresentRowAddsRubiesAndItemsWithoutSaving) {
    Main()->AddRewardPresent(3);  // one of item 0
    EXPECT_EQ(Main()->GetItem(0), 4);
    Main()->AddRewardPresent(1);
    EXPECT_EQ(Main()->GetGold(), 310);
    Main()->AddRewardPresent(8);
    EXPECT_EQ(Main()->GetGold(), 310);
    EXPECT_FALSE(UserFileWritten());
}

// ---- Game-service reports ----

TEST_F(MainManagerTest, EveryAchievementTheStarTotalReachesIsReportedAtEveryCheck) {
    const struct {
        int total;
        std::vector<std::pair<int, int>> achievements;
    } cases[] = {
        {9, {}},
        {10, {{0, 0}}},
        {100, {{0, 0}, {1, 0}}},
        {999, {{0, 0}, {1, 0}, {2, 0}}},
        {1499, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {1500, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
    };
    for (const auto& c : cases) {
        Host().Clear();
        User().starList.assign(c.total / 3, 3);
        User().starList.push_back(c.total % 3);
        Main()->CheckAchievement();
        EXPECT_EQ(ReportsOf(Host(), kRequestAchievementRecord), c.achievements) << c.total;
    }
}

TEST_F(MainManagerTest, TheLeaderboardsReceiveTotalStarsClassicBestAndVersusWins) {
    User().starList = {3, 2};
    User().score = {1234, 7};
    Main()->CheckLeaderboard();
    EXPECT_EQ(ReportsOf(Host(), kRequestLeaderboardRecord),
              (std::vector<std::pair<int, int>>{{0, 5}, {1, 1234}, {2, 7}}));
}

TEST_F(MainManagerTest, ASaveCountsAndTakesItsOptionalSteps) {
    Main()->WriteUserInfo(false, false, false);
    EXPECT_EQ(SavedUser()->saveCount, 1);
    EXPECT_FALSE(DeviceFileWritten());
    EXPECT_TRUE(Host().Sent().empty());

    Main()->WriteUserInfo(true, false, true);
    EXPECT_EQ(SavedUser()->saveCount, 2);
    EXPECT_TRUE(DeviceFileWritten());
    EXPECT_EQ(Host().SentIds(), std::vector<int>{kRequestGooglePlaySave});
}

}  // namespace
