// The per-frame update: the start countdown and the ready flag, launching a ball every third
// frame at the aim, the speed-up of a long shot and the engine's time scale, and the test for
// the end of the turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestSupport.h"
#include "FlightTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/scheduler/Scheduler.h"

namespace {

using namespace game_testing;

constexpr int kCountdownTag = 24;
constexpr int kSpeedUpTag = 27;
constexpr int kFallingBallTag = 11;

class FlightUpdateTest : public PlaySceneFixture {
protected:
    float SchedulerTimeScale() { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }
    float TimeScale() { return Scene().GetShotState().TimeScale(); }
};

TEST_F(FlightUpdateTest, TheCountdownRunsOnceAndThenTheGameStarts) {
    WriteAsset(AudioManager::GetInstance()->EffectPath("10"), MakeSilentWav(0.1f));
    WriteStageMap(kStage, 5, MapRows(13, {}));
    RunScene(GameMode::Stage, kStage);
    Frames(1);
    // Held: the countdown removes itself when it is over.
    engine::RefPtr<engine::Node> countdown = Scene().GetLayers().effectLayer->getChildByTag(kCountdownTag);
    ASSERT_NE(countdown, nullptr);
    EXPECT_FALSE(countdown->isVisible());
    EXPECT_FALSE(Scene().GetPhaseState().Started());
    Frames(1);
    EXPECT_FALSE(Scene().GetPhaseState().Ready());

    Frames(30);  // 0.5 s
    EXPECT_TRUE(countdown->isVisible());
    const std::vector<std::string> played = PathsOf(*AudioRecorder(), engine::RecordingAudioBackend::CallType::PLAY);
    EXPECT_EQ(std::count(played.begin(), played.end(), AudioManager::GetInstance()->EffectPath("10")), 1);

    ASSERT_TRUE(RunUntil([this] { return Scene().GetPhaseState().Started(); }, 120));
    Frames(2);
    EXPECT_TRUE(Scene().GetPhaseState().Ready());
    EXPECT_FALSE(Scene().GetPhaseState().Hint());  // the finger hint belongs to the first stage
    Frames(60);
    EXPECT_EQ(CountEffects(kCountdownTag), 0);
    EXPECT_GT(Scene().GetPhaseState().PlayTime(), 0.9f);
}

TEST_F(FlightUpdateTest, TheFirstStageShowsTheFingerHintWhenTheCountdownEnds) {
    WriteStageMap(1, 5, MapRows(13, {}));
    RunScene(GameMode::Stage, 1);
    ASSERT_TRUE(RunUntil([this] { return Scene().GetPhaseState().Started(); }, 120));
    EXPECT_TRUE(Scene().GetPhaseState().Hint());
}

// The ball leaves on the first frame after the shot, gets the aim's velocity after that frame's
// step, and moves one step's length a frame from then on.
TEST_F(FlightUpdateTest, BallsLeaveEveryThirdFrameAtTheAimAndTheLaunchSpeed) {
    StartEmptyStage(3);
    const engine::Vec2 launch = Scene().GetAimState().LaunchPoint();
    Fire({500.f, 600.f});
    ASSERT_TRUE(Scene().GetShotState().PlayActive());
    const float angle = Scene().GetAimState().AimAngle();
    Frames(1);
    EXPECT_EQ(Scene().GetShotState().LaunchedCount(), 1);
    EXPECT_TRUE(Ball(1)->getPosition().fuzzyEquals(launch, 0.01f));
    const b2Vec2 velocity = Ball(1)->getB2Body()->GetLinearVelocity();
    EXPECT_NEAR(velocity.x, std::cos(angle) * kBallSpeed, 1e-4f);
    EXPECT_NEAR(velocity.y, std::sin(angle) * kBallSpeed, 1e-4f);
    EXPECT_EQ(BallRecord(2)->groupSize, 0);  // still waiting

    Frames(1);
    const float step = kBallSpeed * kFrameSeconds * kDesignPerMetre;
    EXPECT_NEAR(Ball(1)->getPosition().distance(launch), step, 0.05f);
    Frames(1);
    EXPECT_EQ(Scene().GetShotState().LaunchedCount(), 1);
    Frames(1);
    EXPECT_EQ(Scene().GetShotState().LaunchedCount(), 2);
    EXPECT_EQ(BallRecord(2)->groupSize, 1);
}

// With more than 20 balls out no speed-up happens; when 20 are left after 10 s the cap is 3 at
// once, each cap shows its animation once, and the speed climbs half a unit per real second.
TEST_F(FlightUpdateTest, ALongShotSpeedsUpOnlyWithFewBallsLeft) {
    StartEmptyStage(25);
    Scene().ShotBall();
    FramesInFlight(11 * 60);
    EXPECT_EQ(TimeScale(), 1.f);
    EXPECT_EQ(SchedulerTimeScale(), 1.f);
    EXPECT_FALSE(Scene().GetShotState().SpeedUpShown(GameShotState::SpeedUp::Double));

    for (int id = 21; id <= 25; ++id) Scene().DeleteBall(id);
    FramesInFlight(1);
    EXPECT_TRUE(Scene().GetShotState().SpeedUpShown(GameShotState::SpeedUp::Double));
    EXPECT_TRUE(Scene().GetShotState().SpeedUpShown(GameShotState::SpeedUp::Triple));
    EXPECT_EQ(CountEffects(kSpeedUpTag), 2);
    EXPECT_NEAR(TimeScale(), 1.f + kFrameSeconds / 2.f, 1e-5f);
    EXPECT_EQ(SchedulerTimeScale(), TimeScale());

    FramesInFlight(4 * 60 + 5);  // from 1 to 3 at half a unit per second
    EXPECT_EQ(TimeScale(), 3.f);
    EXPECT_EQ(SchedulerTimeScale(), 3.f);
    EXPECT_EQ(CountEffects(kSpeedUpTag), 0);
    EXPECT_NEAR(Scene().GetShotState().ShotTime(), (660 + 1 + 245) / 60.f, 0.01f);  // real seconds
}

TEST_F(FlightUpdateTest, BetweenFourAndTenSecondsTheSpeedStaysAtTwice) {
    StartEmptyStage(20);
    Scene().ShotBall();
    FramesInFlight(4 * 60 + 2);
    EXPECT_TRUE(Scene().GetShotState().SpeedUpShown(GameShotState::SpeedUp::Double));
    EXPECT_FALSE(Scene().GetShotState().SpeedUpShown(GameShotState::SpeedUp::Triple));
    FramesInFlight(5 * 60);
    EXPECT_EQ(TimeScale(), 2.f);
    EXPECT_FALSE(Scene().GetShotState().SpeedUpShown(GameShotState::SpeedUp::Triple));
}

// Each speed step moves a ball that much farther per drawn frame, the third one included, whose
// travel per frame is longer than one world step may carry a body.
TEST_F(FlightUpdateTest, EachSpeedStepMultipliesTheDistanceABallCoversPerFrame) {
    struct Case {
        int framesIntoTheShot;
        float speed;
    };
    for (const Case& c : {Case{60, 1.f}, Case{7 * 60, 2.f}, Case{13 * 60, 3.f}}) {
        SCOPED_TRACE(c.speed);
        StartEmptyStage(1);
        Scene().ShotBall();
        FramesInFlight(c.framesIntoTheShot);
        ASSERT_EQ(TimeScale(), c.speed);
        engine::PhysicsSprite* ball = Ball(1);
        ASSERT_NE(ball, nullptr);
        const engine::Vec2 start{360.f, 640.f};
        Throw(ball, start, 0.4f);
        Frames(1);
        const float travelled = ball->getPosition().distance(start);
        EXPECT_NEAR(travelled, kBallSpeed * c.speed * kFrameSeconds * kDesignPerMetre, 0.5f);
    }
}

TEST_F(FlightUpdateTest, WithoutAShotTheSpeedIsNormal) {
    StartEmptyStage(20);
    Scene().ShotBall();
    FramesInFlight(6 * 60);
    ASSERT_GT(TimeScale(), 1.f);
    Scene().ClearBallList();  // the copies' return ends the shot
    ASSERT_TRUE(RunUntil([this] { return !Scene().GetShotState().PlayActive(); }, 120));
    Frames(1);
    EXPECT_EQ(TimeScale(), 1.f);
    EXPECT_EQ(SchedulerTimeScale(), 1.f);
}

// Launched at angle 0 the balls fly exactly horizontally between the side walls.
TEST_F(FlightUpdateTest, AxisParallelBallsLeaveTheirLineOnlyAfterThirtySecondsOfShot) {
    StartEmptyStage(5);
    Scene().ShotBall();
    auto anyLeftTheLine = [this] {
        for (const engine::PhysicsSprite* ball : Scene().GetBallList())
            if (ball->getB2Body()->GetLinearVelocity().y != 0.f) return true;
        return false;
    };
    FramesInFlight(29 * 60);
    EXPECT_FALSE(anyLeftTheLine());
    FramesInFlight(5 * 60);
    EXPECT_TRUE(anyLeftTheLine());
}

TEST_F(FlightUpdateTest, TheTurnEndsWhenEveryBallIsLaunchedAndBackAndNoBallStillFalls) {
    StartEmptyStage(2);
    Scene().ShotBall();
    EXPECT_FALSE(Scene().CheckTurnEnd());  // balls wait at the launcher
    Frames(1);
    Scene().ClearBallList();
    EXPECT_FALSE(Scene().CheckTurnEnd());  // one ball is still to be launched
    Scene().ShotBall();
    Frames(4);
    Scene().ClearBallList();
    EXPECT_TRUE(Scene().CheckTurnEnd());

    auto falling = engine::Sprite::create();
    Scene().GetLayers().effectLayer->addChild(falling.get(), 0, kFallingBallTag);
    EXPECT_TRUE(Scene().CheckTurnEnd());  // stopped: it waits to fly home
    falling->runAction(engine::MoveBy::create(1.f, {0.f, -100.f}).get());
    EXPECT_FALSE(Scene().CheckTurnEnd());
}

TEST_F(FlightUpdateTest, ASingleBallShotEndsWhenItLandsAndTheNextShotStartsWhereItLanded) {
    StartEmptyStage(1);
    Fire({500.f, 600.f});
    ASSERT_TRUE(RunUntil([this] { return !Scene().GetShotState().PlayActive(); }, 600));
    EXPECT_TRUE(Scene().GetBallList().empty());
    EXPECT_EQ(Scene().GetAimState().LaunchPoint(), Scene().GetAimState().NextLaunchPoint());
    EXPECT_FALSE(Scene().GetPhaseState().Ready());
}

}  // namespace
