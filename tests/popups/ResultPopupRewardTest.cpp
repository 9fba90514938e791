// The result popup's reward gauge: planned segment by segment from the points before the game
// to those after it, and run on the popup, lighting one present per completed step in the order
// the presents were granted.

#include "InGamePopupTestSupport.h"
#include "engine/sprites/ProgressTimer.h"
#include "popups/GameResultPopup.h"
#include "popups/RewardGaugePlan.h"

namespace {

// A present is due every 50 points and the presents repeat after 8 rows, so 390 points fill
// towards row 390 / 50 = 7 and 400 points start at row 0 again.
constexpr int kStep = 50;
constexpr int kRows = 8;

// A segment ends at the next multiple of 50 or at the final points, whichever comes first, and
// takes its share of the duration. From 0 to 120 in 1.2 seconds, the first segment ends at 50
// after 1.2 * 50 / 120 = 0.5 seconds.
TEST(RewardGaugePlanTest, EachSegmentRunsToTheNextStepOrToTheEnd) {
    const struct {
        int from, to;
        float duration;
        int end;
        float time;
        // The two flags are independent: "more" says that points are left after this segment,
        // "reached" that it ends on a step. 30 to 50 reaches a step with nothing left, while 40 to
        // 65 has both.
        bool more, reached;
        int startPercent, targetPercent, presentRow;
    } cases[] = {
        {40, 40, 1.f, 40, 1.f, false, false, 80, 80, 0},     // nothing earned
        {40, 65, 1.f, 50, 0.4f, true, true, 80, 100, 0},    // crosses 50: 10 of 25 points
        {50, 65, 0.6f, 65, 0.6f, false, false, 0, 30, 1},   // ... and the rest
        {30, 50, 1.f, 50, 1.f, false, true, 60, 100, 0},    // ends exactly on a step
        {0, 120, 1.2f, 50, 0.5f, true, true, 0, 100, 0},    // several steps at once
        {390, 420, 1.f, 400, 1.f / 3.f, true, true, 80, 100, 7},
        {400, 420, 1.f, 420, 1.f, false, false, 0, 40, 0},  // past the last row: row 0 again
    };
    for (const auto& c : cases) {
        const RewardGaugeSegment s = PlanRewardGaugeSegment(c.from, c.to, c.duration, kStep, kRows);
        const std::string name = std::to_string(c.from) + " -> " + std::to_string(c.to);
        EXPECT_EQ(s.end, c.end) << name;
        EXPECT_FLOAT_EQ(s.time, c.time) << name;
        EXPECT_EQ(s.more, c.more) << name;
        EXPECT_EQ(s.reached, c.reached) << name;
        EXPECT_EQ(s.startPercent, c.startPercent) << name;
        EXPECT_EQ(s.targetPercent, c.targetPercent) << name;
        EXPECT_EQ(s.presentRow, c.presentRow) << name;
    }
}

// Of the first three amounts, the last one above zero is shown, so {3, 0, 2, 0, 0} gives 2 and not
// 3. The fourth amount is passed over.
TEST(RewardGaugePlanTest, APresentShowsItsLastKindWithACount) {
    EXPECT_EQ(ShownPresentOf({5, 0, 0, 0, 0}).kind, 0);
    EXPECT_EQ(ShownPresentOf({5, 0, 0, 0, 0}).amount, 5);
    EXPECT_EQ(ShownPresentOf({0, 1, 0, 0, 0}).kind, 1);
    EXPECT_EQ(ShownPresentOf({0, 0, 1, 0, 0}).kind, 2);
    EXPECT_EQ(ShownPresentOf({3, 0, 2, 0, 0}).amount, 2);
    EXPECT_EQ(ShownPresentOf({0, 0, 0, 1, 0}).amount, 0) << "only rubies and the first two items are shown";
}

class ResultPopupRewardTest : public game_testing::InGamePopupTest {
protected:
    // Only the reward points vary, in the fifth and sixth place; the rest describes a cleared
    // stage with one star.
    engine::RefPtr<GameResultPopup> OpenStageResult(int before, int after) {
        return Attach(GameResultPopup::CreateLayer(GameMode::Stage, {1, 0, 3, 1, before, after}, {}, nullptr, nullptr,
                                                   nullptr));
    }

    // The popup must have a visible progress timer, as the search result is dereferenced directly.
    static float Gauge(const GameResultPopup* popup) {
        return FindVisible<engine::ProgressTimer>(popup)->getPercentage();
    }
    // The lit present over the gauge's icon, or null while none is lit.
    static const engine::Sprite* LitPresent(const GameResultPopup* popup, const char* frame) {
        const auto lit = SpritesShowing(popup, frame);
        return lit.empty() ? nullptr : lit.front();
    }
    // The amount is a picture, not a label, so it is found by its frame name, for example
    // "x5_text.webp".
    static bool ShowsAmount(const GameResultPopup* popup, int amount) {
        return ShowsFrame(popup, "x" + std::to_string(amount) + "_text.webp");
    }

    static const MetaInfo* Meta() { return MetaInfo::GetInstance(); }
};

TEST_F(ResultPopupRewardTest, NothingEarnedLeavesTheGaugeStandingAndNothingLit) {
    auto popup = OpenStageResult(40, 40);
    RunFor(3.f);
    // 40 of 50 points are 80 percent.
    EXPECT_FLOAT_EQ(Gauge(popup.get()), 80.f);
    EXPECT_TRUE(ShowsFrame(popup.get(), "reward_item_ruby.webp"));
    EXPECT_TRUE(ShowsAmount(popup.get(), 5));
    EXPECT_EQ(LitPresent(popup.get(), "reward_item_ruby_on.webp"), nullptr);
}

TEST_F(ResultPopupRewardTest, CrossingAStepLightsItsPresentThenRunsOnTowardsTheNext) {
    auto popup = OpenStageResult(40, 65);
    const float gaugeTime = Meta()->rewardGaugeTime;
    // The gauge may already have moved a little since opening, hence the tolerance of 2 percent,
    // which is one point.
    EXPECT_NEAR(Gauge(popup.get()), 80.f, 2.f);

    // 10 of the 25 earned points lead up to step 50, so the first segment takes 10 / 25 of the
    // gauge time.
    RunFor(gaugeTime * 10.f / 25.f);
    EXPECT_FLOAT_EQ(Gauge(popup.get()), 100.f);
    const engine::Sprite* lit = LitPresent(popup.get(), "reward_item_ruby_on.webp");
    ASSERT_NE(lit, nullptr) << "the present of row 0 lights";
    // The present has only begun to fade in; full opacity comes after the fade time below.
    EXPECT_LT(lit->getOpacity(), 64);
    EXPECT_TRUE(ShowsAmount(popup.get(), 5));

    RunFor(Meta()->rewardFadeTime);
    EXPECT_EQ(lit->getOpacity(), 255);
    // Once the delay is over, the light goes out and the second segment starts near 0 percent with
    // the amount of the next row.
    RunFor(Meta()->rewardStepDelay);
    EXPECT_EQ(LitPresent(popup.get(), "reward_item_ruby_on.webp"), nullptr);
    EXPECT_TRUE(ShowsAmount(popup.get(), 10)) << "the gauge now fills towards row 1";
    EXPECT_LT(Gauge(popup.get()), 5.f);

    // The last 15 points take the remaining 15 / 25 of the time and end at 15 / 50 = 30 percent.
    // The further two seconds show that no other segment follows.
    RunFor(gaugeTime * 15.f / 25.f);
    EXPECT_FLOAT_EQ(Gauge(popup.get()), 30.f);
    RunFor(2.f);
    EXPECT_FLOAT_EQ(Gauge(popup.get()), 30.f);
    EXPECT_EQ(LitPresent(popup.get(), "reward_item_ruby_on.webp"), nullptr);
}

// 30 to 50 is a single segment that reaches its step with no points left. With no next segment,
// nothing puts out the light or moves the gauge on to an empty row 1.
TEST_F(ResultPopupRewardTest, EndingExactlyOnAStepKeepsItsPresentLit) {
    auto popup = OpenStageResult(30, 50);
    RunFor(Meta()->rewardGaugeTime + Meta()->rewardFadeTime + Meta()->rewardStepDelay + 2.f);
    EXPECT_FLOAT_EQ(Gauge(popup.get()), 100.f);
    const engine::Sprite* lit = LitPresent(popup.get(), "reward_item_ruby_on.webp");
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->getOpacity(), 255);
    EXPECT_TRUE(ShowsAmount(popup.get(), 5));
}

TEST_F(ResultPopupRewardTest, PresentsLightInTheOrderTheyWereGranted) {
    // 140 -> 210 crosses 150 (row 2: 5 rubies) and 200 (row 3: a thunder item).
    auto popup = OpenStageResult(140, 210);
    // After each step reached, the gauge stands still for the fade and the delay, so this gap has
    // to be added before the next segment's own time.
    const float segmentGap = Meta()->rewardFadeTime + Meta()->rewardStepDelay;
    RunFor(Meta()->rewardGaugeTime * 10.f / 70.f);
    EXPECT_NE(LitPresent(popup.get(), "reward_item_ruby_on.webp"), nullptr);
    RunFor(segmentGap + Meta()->rewardGaugeTime * 50.f / 70.f);
    EXPECT_NE(LitPresent(popup.get(), "reward_item_boom_on.webp"), nullptr);
    EXPECT_TRUE(ShowsFrame(popup.get(), "reward_item_boom.webp"));
    RunFor(segmentGap + 1.f);
    // The last 10 points, from 200 to 210, fill 10 / 50 = 20 percent of row 4.
    EXPECT_FLOAT_EQ(Gauge(popup.get()), 20.f);
    EXPECT_TRUE(ShowsFrame(popup.get(), "reward_item_ruby.webp")) << "row 4: rubies again";
}

TEST_F(ResultPopupRewardTest, OnlyTheFirstRefreshRunsTheGauge) {
    auto popup = OpenStageResult(40, 40);
    RunFor(0.5f);
    // Moves the gauge by hand to 20 points, 40 percent, in no time. If the later OnRefresh ran the
    // gauge again, it would return to the popup's own 40 points, 80 percent.
    popup->OnRefresh_Reward(0, 20, 0.f);
    RunFor(0.1f);
    ASSERT_FLOAT_EQ(Gauge(popup.get()), 40.f);
    popup->OnRefresh();
    RunFor(1.f);
    EXPECT_FLOAT_EQ(Gauge(popup.get()), 40.f);
}

TEST_F(ResultPopupRewardTest, PointsGoingDownShowTheStartWithoutRunning) {
    auto popup = OpenStageResult(40, 40);
    // 60 points are 10 past the first step, which is 20 percent. Waiting two seconds goes well
    // beyond the one second given for the run.
    popup->OnRefresh_Reward(60, 10, 1.f);
    RunFor(2.f);
    EXPECT_FLOAT_EQ(Gauge(popup.get()), 20.f);
    EXPECT_TRUE(engine::Log::contains("reward gauge from 60 to 10"));
}

}  // namespace
