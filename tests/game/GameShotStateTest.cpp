// The shot's named changes, without a scene: launching a volley frame by frame, the speed-up,
// the undo and the turn's end.

#include <gtest/gtest.h>

#include <vector>

#include "game/GameShotState.h"

namespace {

using SpeedUp = GameShotState::SpeedUp;

// The group sizes launched frame by frame until the volley is out.
std::vector<int> LaunchFrames(GameShotState& shot, const VolleyPlan& plan, int interval, int frames) {
    std::vector<int> groups;
    for (int frame = 0; frame < frames; ++frame) groups.push_back(shot.LaunchDue(plan, interval));
    return groups;
}

// The first group leaves in frame 0 without a wait, the next ones three frames apart. With 5 balls
// and a step of 2 the volley needs two bodies, of 3 and 2 balls, in frames 0 and 3; the remaining
// frames launch nothing, and the launched count equals the balls and not the bodies.
TEST(GameShotStateTest, AVolleyLeavesOneBodyEveryIntervalFromTheFirstFrameUntilItIsOut) {
    const struct {
        const char* name;
        int balls;
        int step;
        std::vector<int> groups;
    } cases[] = {
        {"one ball a body", 3, 10, {1, 0, 0, 1, 0, 0, 1, 0, 0, 0}},
        {"groups above the step", 5, 2, {3, 0, 0, 2, 0, 0, 0, 0, 0, 0}},
        {"no balls", 0, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        GameShotState shot;
        shot.Begin(3);
        EXPECT_EQ(LaunchFrames(shot, VolleyPlan(c.balls, c.step), 3, 10), c.groups) << c.name;
        EXPECT_EQ(shot.LaunchedCount(), c.balls) << c.name;
    }
}

TEST(GameShotStateTest, StoppingTheLaunchLeavesNothingToLaunch) {
    GameShotState shot;
    shot.Begin(1);
    // Stopped before the first frame. With an interval of 1 the plan's four balls would otherwise
    // leave one in each frame.
    shot.StopLaunching(4);
    EXPECT_EQ(LaunchFrames(shot, VolleyPlan(4, 10), 1, 3), (std::vector<int>{0, 0, 0}));
}

TEST(GameShotStateTest, TheSpeedUpClimbsToItsCapAndEachIsShownOncePerShot) {
    GameShotState shot;
    shot.Begin(1);
    // The speed starts at 1 and gains 1 / 2, which gives 1.5, still under the cap of 3. The next
    // call would gain far more and is held at its cap of 2.
    shot.RampSpeed(1.f, 2.f, 3.f);
    EXPECT_FLOAT_EQ(shot.TimeScale(), 1.5f);
    shot.RampSpeed(10.f, 2.f, 2.f);
    EXPECT_FLOAT_EQ(shot.TimeScale(), 2.f);
    shot.RampSpeed(1.f, 2.f, 1.f);  // the cap fell back: so does the speed
    EXPECT_FLOAT_EQ(shot.TimeScale(), 1.f);

    EXPECT_TRUE(shot.ShowSpeedUpOnce(SpeedUp::Double));
    EXPECT_FALSE(shot.ShowSpeedUpOnce(SpeedUp::Double));
    EXPECT_FALSE(shot.SpeedUpShown(SpeedUp::Triple));
    EXPECT_TRUE(shot.ShowSpeedUpOnce(SpeedUp::Triple));
    // The shot's end also forgets which speed-ups were shown, so the next shot can show them
    // again.
    shot.End();
    EXPECT_FALSE(shot.PlayActive());
    EXPECT_FALSE(shot.SpeedUpShown(SpeedUp::Double));
    EXPECT_TRUE(shot.ShowSpeedUpOnce(SpeedUp::Double));
}

TEST(GameShotStateTest, TheTurnsEndAddsTheCollectedBallsAndTheUndoDropsThem) {
    GameShotState shot;
    shot.SetBallCount(20);
    shot.Begin(1);
    shot.CollectExtraBalls(2);
    shot.CollectExtraBalls(3);
    // A tenth of the 20 balls is 2, and two bonuses add up to 4.
    shot.AddBonusBalls(0.1);
    shot.AddBonusBalls(0.1);
    EXPECT_EQ(shot.BonusBalls(), 4);

    // Copies, so that the undo and both kinds of turn's end start from the same shot: 20 balls, 5
    // collected, 4 bonus.
    GameShotState undone = shot;
    undone.TakeBack();
    EXPECT_FALSE(undone.PlayActive());
    EXPECT_EQ(undone.ExtraBallCount(), 0);
    EXPECT_EQ(undone.LaunchedCount(), 20);
    EXPECT_EQ(undone.BallCount(), 20);

    GameShotState showing = shot;
    showing.EndTurn(true);
    EXPECT_EQ(showing.BallCount(), 25);
    EXPECT_EQ(showing.ExtraBallCount(), 0);
    EXPECT_EQ(showing.BonusBalls(), 4);  // the bonus animation still shows
    shot.EndTurn(false);
    EXPECT_EQ(shot.BonusBalls(), 0);

    // Gives the new game a queued entry to clear, so the empty list below proves something.
    shot.QueueWarp(7);
    shot.StartGame();
    EXPECT_EQ(shot.BallCount(), 25);  // the set-up decides the ball count
    EXPECT_TRUE(shot.WarpList().empty());
    EXPECT_EQ(shot.LaunchedCount(), 0);
}

}  // namespace
