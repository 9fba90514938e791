// Processing the warp list: ball pictures by group size, warping from the warp entry to the exit,
// landed balls handed back with the first one fixing the next launch point.

#include <gtest/gtest.h>

#include <cmath>

#include "FlightTestSupport.h"
#include "core/MainManager.h"

namespace {

using namespace game_testing;

constexpr float kUp = kPi / 2.f;
constexpr float kDown = -kPi / 2.f;
constexpr int kReturningBallTag = 13;

class RefreshBallTest : public PlaySceneFixture {
protected:
    void PrepareShot(int balls) {
        StartEmptyStage(balls);
        Scene().ShotBall();
    }
    void LandAt(int id, float x) {
        Throw(Ball(id), {x, 240.f}, kDown);
        for (int i = 0; i < 10 && !BallRecord(id)->landed; ++i) StepWorld();
        ASSERT_TRUE(BallRecord(id)->landed);
    }
    // Ball 1 thrown up through the warp entry at (3, 4) until it is flagged.
    void WarpBallOne() {
        Throw(Ball(1), CentreOf(3, 2), kUp);
        for (int i = 0; i < 20 && !BallRecord(1)->warp; ++i) StepWorld();
        ASSERT_TRUE(BallRecord(1)->warp);
    }
};

TEST_F(RefreshBallTest, ALaunchedBallShowsThePictureOfItsGroupSize) {
    engine::SpriteFrame* three = RegisterFrame(MainManager::GetInstance()->GetBallImage(-1, 3));
    engine::SpriteFrame* two = RegisterFrame(MainManager::GetInstance()->GetBallImage(-1, 2));
    PrepareShot(250);
    Frames(1);  // ball 3 stands for three balls
    EXPECT_EQ(Ball(3)->getSpriteFrame(), three);
    EXPECT_TRUE(Scene().GetShotState().WarpList().empty());
    Frames(3 * 50);  // ball 152 is the first that stands for two
    EXPECT_EQ(Ball(152)->getSpriteFrame(), two);
}

TEST_F(RefreshBallTest, AWarpedBallMovesByTheWarpPairsOffsetAndKeepsItsVelocity) {
    PrepareShot(3);
    PlaceBlock(3, 4, 2070000);
    PlaceBlock(8, 9, 2080000);
    WarpBallOne();
    const engine::Vec2 before = Ball(1)->getPosition();
    const b2Vec2 velocity = Ball(1)->getB2Body()->GetLinearVelocity();

    Scene().Refresh_BallList();
    EXPECT_TRUE(Ball(1)->getPosition().fuzzyEquals(before + engine::Vec2(5 * 54.f, 5 * 54.f), 0.01f));
    EXPECT_EQ(Ball(1)->getB2Body()->GetLinearVelocity(), velocity);
    EXPECT_FALSE(BallRecord(1)->warp);
    EXPECT_TRUE(Scene().GetShotState().WarpList().empty());
}

TEST_F(RefreshBallTest, AWarpedBallStaysInsideTheBoard) {
    PrepareShot(3);
    PlaceBlock(3, 4, 2070000);
    PlaceBlock(12, 13, 2080000);
    WarpBallOne();
    const float y = Ball(1)->getPositionY();
    Scene().Refresh_BallList();
    EXPECT_FLOAT_EQ(Ball(1)->getPositionX(), 657.f);  // x of column 12
    EXPECT_FLOAT_EQ(Ball(1)->getPositionY(), std::min(y + 9 * 54.f, 937.f));
}

TEST_F(RefreshBallTest, WithoutAWarpExitTheBallIsNotMoved) {
    PrepareShot(3);
    PlaceBlock(3, 4, 2070000);
    WarpBallOne();
    const engine::Vec2 before = Ball(1)->getPosition();
    Scene().Refresh_BallList();
    EXPECT_EQ(Ball(1)->getPosition(), before);
    EXPECT_FALSE(BallRecord(1)->warp);
}

TEST_F(RefreshBallTest, TheFirstBallToLandFixesTheNextLaunchPoint) {
    PrepareShot(3);
    const engine::Vec2 launch = Scene().GetAimState().LaunchPoint();
    LandAt(1, 100.f);
    const float landedX = Ball(1)->getPositionX();
    Scene().Refresh_BallList();

    EXPECT_EQ(Ball(1), nullptr);
    EXPECT_FLOAT_EQ(Scene().GetAimState().NextLaunchPoint().x, landedX);
    EXPECT_EQ(Scene().GetAimState().LaunchPoint(), launch);  // this shot's launch point stays
    EXPECT_EQ(CountEffects(kReturningBallTag), 1);
    EXPECT_TRUE(Scene().GetShotState().PlayActive());  // two balls are still out

    LandAt(2, 500.f);
    Scene().Refresh_BallList();
    EXPECT_EQ(Ball(2), nullptr);
    EXPECT_FLOAT_EQ(Scene().GetAimState().NextLaunchPoint().x, landedX);
    EXPECT_EQ(CountEffects(kReturningBallTag), 2);
}

// The copy starts at the launch height at the latest and glides to the next launch point (the
// first ball's copy is already there).
TEST_F(RefreshBallTest, ALandedBallsCopyGlidesHomeAndThenAsksForTheEndOfTheShot) {
    PrepareShot(1);
    Frames(1);  // the ball leaves
    LandAt(1, 100.f);
    Scene().Refresh_BallList();
    ASSERT_EQ(CountEffects(kReturningBallTag), 1);
    const engine::Node* copy = Scene().GetLayers().effectLayer->getChildByTag(kReturningBallTag);
    EXPECT_FLOAT_EQ(copy->getPositionY(), Scene().GetAimState().LaunchPoint().y);
    EXPECT_GT(copy->getNumberOfRunningActions(), 0u);
    // The only ball is back: the shot has ended.
    EXPECT_FALSE(Scene().GetShotState().PlayActive());

    ASSERT_TRUE(RunUntil([this] { return CountEffects(kReturningBallTag) == 0; }, 60));
}

}  // namespace
