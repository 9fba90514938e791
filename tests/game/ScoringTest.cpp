// The scoring rules as plain numbers: a break's score in its combo, the star base score of a
// stage's breakable blocks, the stars a score earns at the shares' edges, and reward points.

#include <gtest/gtest.h>

#include <vector>

#include "game/Scoring.h"

namespace {

TEST(ScoringTest, BreaksScoreTheirComboAndAGroupTheSumOfItsBreaks) {
    const struct {
        int breaks, breakScore, groupScore;
    } cases[] = {{0, 0, 0}, {1, 10, 10}, {2, 20, 30}, {3, 30, 60}, {10, 100, 550}};
    for (const auto& c : cases) {
        EXPECT_EQ(scoring::BreakScore(c.breaks), c.breakScore) << c.breaks;
        EXPECT_EQ(scoring::GroupScore(c.breaks), c.groupScore) << c.breaks;
        int sum = 0;
        for (int combo = 1; combo <= c.breaks; ++combo) sum += scoring::BreakScore(combo);
        EXPECT_EQ(sum, c.groupScore) << c.breaks;
    }
}

TEST(ScoringTest, TheStarBaseScoreGroupsAFirstShareThenRowsWorthOfTheRest) {
    const struct {
        const char* name;
        scoring::BreakableCount count;
        float firstRate;
        int lineInter;
        int expected;
    } cases[] = {
        {"nothing breakable", {0, 0, 0}, 0.3f, 2, 0},
        {"the first shot takes all", {5, 0, 1}, 1.f, 2, 150},
        // 10 on 5 rows: 3 first, then 7 left at 2 rows' worth (2.8 a shot): 2, 2, 2, 1.
        {"rows' worth", {10, 0, 5}, 0.3f, 2, 60 + 30 + 30 + 30 + 10},
        // Queued blocks count towards the rest, not the first shot: 3, then 17 at 3.4 a shot.
        {"queued", {10, 10, 10}, 0.3f, 2, 60 + 5 * 60 + 30},
        // Under one block's worth a shot, each shot breaks one.
        {"one a shot", {2, 0, 40}, 0.f, 1, 10 + 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scoring::StarBaseScore(c.count, c.firstRate, c.lineInter), c.expected) << c.name;
}

TEST(ScoringTest, StarsAreEarnedAtTheirSharesOfTheBaseScoreDespiteFloatRates) {
    const std::vector<float> rates{0.f, 0.6f, 1.f};
    const struct {
        int score, base, stars;
    } cases[] = {{0, 1000, 1}, {599, 1000, 1}, {600, 1000, 2}, {999, 1000, 2}, {1000, 1000, 3},
                 {5000, 1000, 3}, {0, 0, 3},  {3, 5, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(scoring::EarnedStars(c.score, c.base, rates), c.stars) << c.score << " of " << c.base;
    EXPECT_TRUE(scoring::ReachesStar(0, 1000, rates, 0));
    EXPECT_FALSE(scoring::ReachesStar(5000, 1000, rates, 3)) << "no fourth star";
    EXPECT_FALSE(scoring::ReachesStar(5000, 1000, rates, -1));
}

TEST(ScoringTest, RewardPointsCountWholeDivisorsAndNoneWithoutADivisor) {
    const struct {
        int score, divisor, points;
    } cases[] = {{1999, 2000, 0}, {2000, 2000, 1}, {41000, 10, 4100}, {500, 0, 0}, {500, -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(scoring::PointsForScore(c.score, c.divisor), c.points) << c.score;
}

}  // namespace
