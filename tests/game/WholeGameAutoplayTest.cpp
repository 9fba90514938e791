// The autoplay bot: it fires only when the scene waits for a shot, aims exactly where it means
// to through the board's touch listener, chooses its angle without touching the game, wins
// a shipped stage, and plays the same game again from the same seed.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ItemTestSupport.h"
#include "engine/base/Random.h"
#include "engine/sprites/PhysicsSprite.h"
#include "game/AutoplayAim.h"
#include "game/AutoplayBot.h"
#include "popups/GamePausePopup.h"

namespace {

using game_testing::MapRows;

// Lets the bot play through the same touch input as a player. A frame is bot.Update() followed by
// Frames(1), so a touch made in Update is handled by the frame after it. Repeatable games need two
// seeds: the engine's global random source and the number given to the bot.
constexpr float kHalfPi = std::numbers::pi_v<float> / 2.f;

class WholeGameAutoplayTest : public game_testing::PlayFlowFixture {
protected:
    void SetUp() override {
        PlayFlowFixture::SetUp();
        // The engine's random source is global, so it is seeded here to keep earlier tests from
        // influencing this one.
        engine::Random::seed(7);
        // One block straight above the launcher, in board row 6.
        WriteStageMap(2, 10, MapRows(6, {{0, 6, 10003}}));
    }

    // Frames with the bot's finger until the game ends; false when it has not after `frames`.
    static bool PlayWithBot(AutoplayBot& bot, GameScene& scene, int frames) {
        // The end is tested before each update, so the bot does not act on a finished game.
        for (int frame = 0; frame < frames && !scene.GetScoreState().HasEnded(); ++frame) {
            bot.Update();
            Frames(1);
        }
        return scene.GetScoreState().HasEnded();
    }
};

TEST_F(WholeGameAutoplayTest, TheBotTouchesWhereTheSceneAimsAtItsAngle) {
    StartGame(GameMode::Stage, 2);
    // Radians, from nearly flat on one side over straight up to nearly flat on the other.
    for (float angle : {0.2f, 1.f, kHalfPi, 2.5f, 3.f}) {
        const engine::Vec2 point = AutoplayBot::TouchPointFor(Scene(), angle);
        EXPECT_GT(point.y, 181.f);
        EXPECT_LT(point.y, 991.f);
        engine::TouchInjector finger;
        finger.press(point);
        EXPECT_TRUE(Scene().GetAimState().Aiming()) << "angle " << angle;
        EXPECT_NEAR(Scene().GetAimState().AimAngle(), angle, 1e-4f);
        // Cancelled, not released: a lifted finger would fire, and the next angle needs a scene
        // that still waits for a shot.
        finger.cancel();
    }
}

TEST_F(WholeGameAutoplayTest, TheBotWaitsForAReadySceneWithoutPopups) {
    // RunScene stops short of the countdown's end, so the bot can be asked while the scene is not
    // ready.
    RunScene(GameMode::Stage, 2);
    EXPECT_FALSE(AutoplayBot::IsWaitingForShot(Scene())) << "the countdown still runs";
    RunUntil([this] { return Scene().GetPhaseState().Started() && Scene().GetPhaseState().Ready(); }, 5.f);
    EXPECT_TRUE(AutoplayBot::IsWaitingForShot(Scene()));

    Scene().OnClick_Pause(nullptr);
    EXPECT_FALSE(AutoplayBot::IsWaitingForShot(Scene()));
    FindPopup<GamePausePopup>()->OnClick_Continue();
    EXPECT_TRUE(AutoplayBot::IsWaitingForShot(Scene()));

    Shoot({360.f, 900.f});
    EXPECT_FALSE(AutoplayBot::IsWaitingForShot(Scene())) << "a shot runs";
    // Ends the game in the middle of the shot, so neither a running shot nor a finished game
    // counts as waiting.
    Scene().RunGameAction(GameAction::GameEnd, {0});
    EXPECT_FALSE(AutoplayBot::IsWaitingForShot(Scene()));
}

TEST_F(WholeGameAutoplayTest, ChoosingAnAngleTracesThePathWithoutTouchingTheGame) {
    StartGame(GameMode::Stage, 2);
    // Kept to show that tracing a path leaves the real ball where it was.
    const engine::Vec2 previewBall = Scene().GetBall(0, false)->getPosition();
    std::mt19937 random(3);
    const float angle = AutoplayAim::ChooseAngle(Scene(), random);
    EXPECT_GT(AutoplayAim::ScoreAngle(Scene(), kHalfPi), 0.f) << "straight up meets the block";
    EXPECT_GT(AutoplayAim::ScoreAngle(Scene(), angle), 0.f);

    EXPECT_EQ(Scene().GetBall(0, false)->getPosition(), previewBall);
    EXPECT_TRUE(Scene().GetStageState().DamagedCells().empty());
    // The traced path meets this block, so damage or a trigger left behind by the trace would be
    // found here.
    EXPECT_EQ(StatusAt(6, 6)->pendingDamage, 0);
    EXPECT_EQ(StatusAt(6, 6)->triggerValue, 0);
    EXPECT_FALSE(Scene().GetAimState().Aiming());

    Scene().ClearBlockList();
    for (float any : {0.2f, 1.f, kHalfPi, 2.5f}) EXPECT_EQ(AutoplayAim::ScoreAngle(Scene(), any), 0.f) << "walls score nothing";
}

TEST_F(WholeGameAutoplayTest, TheBotWinsAShippedStage) {
    GameScene& scene = StartGame(GameMode::Stage, 10);
    AutoplayBot bot(7);
    ASSERT_TRUE(PlayWithBot(bot, scene, 20000)) << "after " << bot.GetShotCount() << " shots";
    EXPECT_EQ(scene.GetScoreState().GameOutcome(), 1);
    // Stars are stored from index 0, so stage 10 is entry 9.
    EXPECT_GE(Main()->GetStar(9), 1);
    EXPECT_GT(bot.GetShotCount(), 1);
}

TEST_F(WholeGameAutoplayTest, TheSameSeedPlaysTheSameGame) {
    struct Outcome {
        int shots, score;
        BoardCodes board;
    };
    auto play = [this] {
        // Seeded again for each run, since the first game has used up numbers and the second would
        // otherwise get different ones.
        engine::Random::seed(5);
        GameScene& scene = StartGame(GameMode::Classic, 0);
        AutoplayBot bot(11);
        for (int frame = 0; frame < 3000; ++frame) {
            bot.Update();
            Frames(1);
        }
        return Outcome{bot.GetShotCount(), scene.GetScoreState().Score(), BoardNow()};
    };
    const Outcome first = play();
    const Outcome second = play();
    // Guards against two games in which nothing happened, which would also compare equal.
    EXPECT_GT(first.shots, 2);
    EXPECT_EQ(first.shots, second.shots);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.board, second.board);
}

}  // namespace
