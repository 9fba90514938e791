// The aim's named changes, without a scene: where the next shot leaves once balls land, the
// launcher's moves and the undo.

#include <gtest/gtest.h>

#include "game/GameAimState.h"

namespace {

TEST(GameAimStateTest, OnlyTheShotsFirstLandingBallFixesWhereTheNextShotLeaves) {
    GameAimState aim;
    aim.RestOnFloor(40.f);
    aim.PlaceLauncher(360.f);
    aim.LandBall(120.f);
    aim.LandBall(500.f);
    EXPECT_EQ(aim.NextLaunchPoint(), engine::Vec2(120.f, 40.f));
    EXPECT_EQ(aim.LaunchPoint(), engine::Vec2(360.f, 40.f));

    // The turn's end moves the launcher there; the next shot's first ball decides anew.
    aim.PlaceLauncher(aim.NextLaunchPoint().x);
    aim.LandBall(600.f);
    EXPECT_EQ(aim.NextLaunchPoint(), engine::Vec2(600.f, 40.f));
}

TEST(GameAimStateTest, TheUndoAndANewGameForgetTheLandingAndANewGameStopsTheAim) {
    GameAimState aim;
    aim.PlaceLauncher(360.f);
    aim.LandBall(120.f);
    aim.ForgetLanding();
    EXPECT_EQ(aim.NextLaunchPoint(), aim.LaunchPoint());
    aim.LandBall(200.f);
    EXPECT_EQ(aim.NextLaunchPoint().x, 200.f);  // a landing counts again after the undo

    aim.AimAt(1.2f);
    EXPECT_TRUE(aim.Aiming());
    EXPECT_EQ(aim.AimAngle(), 1.2f);
    aim.StartGame();
    EXPECT_FALSE(aim.Aiming());
    EXPECT_EQ(aim.NextLaunchPoint(), aim.LaunchPoint());
}

}  // namespace
