// The score's named changes, without a scene: breaks in a combo, the undo, the shown score and
// the recorded outcome.

#include <gtest/gtest.h>

#include <vector>

#include "game/GameScoreState.h"

namespace {

TEST(GameScoreStateTest, BreaksScoreTheirStepInTheShotsComboAndTheUndoTakesTheShotBack) {
    GameScoreState score;
    EXPECT_EQ(score.AddBreak(), 10);
    // Ends the combo. Without it the next break would be the second in a row and score 20 instead
    // of 10.
    score.EndTurn();
    score.BeginShot();
    EXPECT_EQ(score.ScoreAtShot(), 10);
    EXPECT_EQ(score.AddBreak(), 10);
    EXPECT_EQ(score.AddBreak(), 20);
    EXPECT_EQ(score.AddBreak(), 30);
    // The 10 from before the shot plus 10 + 20 + 30 for its three breaks.
    EXPECT_EQ(score.Score(), 70);
    EXPECT_EQ(score.Combo(), 3);
    // Goes back to the score noted when the shot began, 10, and not to 0.
    score.UndoShot();
    EXPECT_EQ(score.Score(), 10);
    EXPECT_EQ(score.Combo(), 0);
}

TEST(GameScoreStateTest, TheShownScoreFollowsOnlyAChangeAndTheOutcomeIsRecordedWithItsNumbers) {
    GameScoreState score;
    EXPECT_FALSE(score.ScoreChangedSinceShown());
    score.SetClassicScore(12);
    EXPECT_TRUE(score.ScoreChangedSinceShown());
    score.MarkScoreShown();
    EXPECT_FALSE(score.ScoreChangedSinceShown());

    // -1 stands for no outcome yet, so it can't be mistaken for a recorded loss, which is 0.
    EXPECT_EQ(score.GameOutcome(), -1);
    EXPECT_FALSE(score.HasEnded());
    score.EndPlay();
    score.RecordOutcome(kWon, {1, 0, 3});
    EXPECT_TRUE(score.HasEnded());
    EXPECT_EQ(score.GameOutcome(), 1);
    EXPECT_EQ(score.ResultNumbers(), (std::vector<int>{1, 0, 3}));
}

}  // namespace
