// The game actions: the end of a shot and the turn's bookkeeping (collected balls, balls left on
// the effect layer, the ball bonus), refused requests, and the ways out (an immediate retry, the
// versus rules for retry and home).

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "bridge/HostRequestId.h"
#include "engine/actions/TransformActions.h"
#include "engine/sprites/Sprite.h"

namespace {

using game_testing::MapCell;
using game_testing::MapRows;

// The tests look nodes up by these tags on the scene's layers and place balls of their own under
// them, so the numbers have to equal those the turn's end works with.
constexpr int kFallingBallTag = 11;
constexpr int kLandedBallTag = 12;
constexpr int kExtraBallLabelTag = 15;
constexpr int kBallBonusTag = 16;

class GameActionTest : public game_testing::PlayFlowFixture {
protected:
    void SetUp() override {
        PlayFlowFixture::SetUp();
        // An add-ball block worth three balls straight above the launcher, at board cell (6, 5),
        // and a normal block at (10, 2), away from a straight shot.
        WriteStageMap(1, 10, MapRows(13, {{8, 6, BlockCode(BlockKind::AddBall3, 0)}, {11, 10, 10009}}));
        // A lone block high up, at board row 12: nothing threatens the bottom.
        WriteStageMap(2, 40, MapRows(12, {{0, 6, 10050}}));
        // For the versus test, which starts with number 60. Map row r of n lands in board row n -
        // r, so this one-row map puts its block in board row 1; 10001 splits at 10000 into kind 1
        // and 1 hit point.
        WriteStageMap(60, 10, MapRows(1, {{0, 0, 10001}}));
    }

    // A moving ball gets a five-second climb of 60 units a second, longer than the test runs, so
    // it still has an action at the end. The layer holds the ball once this returns; a caller that
    // checks it after it may have removed itself must keep a RefPtr.
    engine::Sprite* AddEffectBall(int tag, bool moving) {
        auto ball = engine::Sprite::create();
        ball->setPosition(100.f, 181.f);
        if (moving) ball->runAction(engine::MoveBy::create(5.f, {0.f, 300.f}).get());
        Scene().GetLayers().effectLayer->addChild(ball.get(), 0, tag);
        return ball.get();
    }
};

TEST_F(GameActionTest, TheTurnEndAddsTheCollectedBallsAndShowsThemRisingFromTheCounter) {
    StartGame(GameMode::Stage, 1);
    Shoot({360.f, 900.f});
    // The three balls have to be seen while the shot runs, because the turn's end moves them into
    // the ball count (10 + 3 = 13) and sets this one back to 0.
    ASSERT_TRUE(RunUntil([this] { return Scene().GetShotState().ExtraBallCount() == 3; }, 2.f));
    ASSERT_TRUE(RunUntil([this] { return !Scene().GetShotState().PlayActive(); }, 30.f));
    EXPECT_EQ(Scene().GetShotState().BallCount(), 13);
    EXPECT_EQ(Scene().GetShotState().ExtraBallCount(), 0);
    EXPECT_EQ(Scene().GetShotState().LaunchedCount(), 13);
    EXPECT_EQ(Scene().GetScoreState().Combo(), 0);
    EXPECT_EQ(Scene().GetHud().ballCounter->getString(), "13");

    auto* label = Scene().GetLayers().floatLayer->getChildByTag<engine::Label>(kExtraBallLabelTag);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "+3");
    const engine::Vec2 start = label->getPosition();
    RunFor(1.f);
    EXPECT_GT(label->getPositionY(), start.y);
    // The label lives for more than 1 second and less than 2.2. It is looked up by tag here
    // because the raw pointer may dangle once the layer has dropped it.
    RunFor(1.2f);
    EXPECT_EQ(Scene().GetLayers().floatLayer->getChildByTag(kExtraBallLabelTag), nullptr);
}

TEST_F(GameActionTest, LandedAndStoppedBallsFlyToTheNextLaunchPoint) {
    StartGame(GameMode::Stage, 1);
    // Held: the balls that arrive remove themselves.
    engine::RefPtr<engine::Sprite> landed = AddEffectBall(kLandedBallTag, true);
    // Carries the falling tag but runs no action, so the turn's end has to tell a stopped ball
    // from a falling one by its motion and not by its tag.
    engine::RefPtr<engine::Sprite> stopped = AddEffectBall(kFallingBallTag, false);
    engine::RefPtr<engine::Sprite> falling = AddEffectBall(kFallingBallTag, true);
    Scene().RunGameAction(GameAction::TurnEnd, {});
    // Exactly one action: the flight has replaced the landed ball's climb instead of running
    // beside it, while the stopped ball went from none to one.
    EXPECT_EQ(landed->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(stopped->getNumberOfRunningActions(), 1u);
    RunFor(0.25f);
    EXPECT_GT(falling->getPositionY(), 181.f) << "still falling: left alone";
    RunFor(0.3f);
    EXPECT_EQ(landed->getParent(), nullptr);
    EXPECT_EQ(stopped->getParent(), nullptr);
    EXPECT_EQ(falling->getParent(), Scene().GetLayers().effectLayer);
}

TEST_F(GameActionTest, BonusBallsLastWhileTheBonusAnimationShows) {
    StartGame(GameMode::Stage, 2);
    Scene().DownBlock();
    ASSERT_TRUE(RunUntil([this] { return Scene().GetLayers().effectLayer->getChildByTag(kBallBonusTag); }, 1.f));
    RunFor(0.1f);
    // Kept for the later checks, since the board's move may give more than one bonus: each is
    // worth 4 balls here, and the launched count has to grow by the same sum.
    const int bonus = Scene().GetShotState().BonusBalls();
    EXPECT_GE(bonus, 4) << "a tenth of 40 balls per bonus";
    Scene().RunGameAction(GameAction::TurnEnd, {});
    EXPECT_EQ(Scene().GetShotState().BonusBalls(), bonus);
    EXPECT_EQ(Scene().GetShotState().LaunchedCount(), 40 + bonus);

    // The same request is repeated once the animation's node is gone; only that node decides
    // whether the bonus survives a turn's end.
    ASSERT_TRUE(RunUntil([this] { return !Scene().GetLayers().effectLayer->getChildByTag(kBallBonusTag); }, 10.f));
    Scene().RunGameAction(GameAction::TurnEnd, {});
    EXPECT_EQ(Scene().GetShotState().BonusBalls(), 0);
}

// The balls the add-ball block drops come back too; the board still advances only once.
TEST_F(GameActionTest, ABallReturnEndsTheShotOnlyWhenTheLastBallIsBack) {
    StartGame(GameMode::Stage, 1);
    Shoot({360.f, 900.f});
    Scene().RunGameAction(GameAction::BallReturn, {});
    EXPECT_TRUE(Scene().GetShotState().PlayActive()) << "balls are still out";
    ASSERT_TRUE(RunUntil([this] { return !Scene().GetShotState().PlayActive(); }, 30.f));
    // The block started in row 2, so row 1 means one step down. The late request below must not
    // move it again, as no shot is running any more.
    EXPECT_EQ(CodeAt(10, 1), 10009) << "the board advanced exactly once";
    Scene().RunGameAction(GameAction::BallReturn, {});
    EXPECT_EQ(CodeAt(10, 1), 10009);
}

TEST_F(GameActionTest, RequestsWithoutTheirParameterOrWithoutAnActionDoNothing) {
    StartGame(GameMode::Stage, 1);
    for (GameAction action : {GameAction::GameEnd, GameAction::Retry, GameAction::Item}) {
        Scene().RunGameAction(action, {});
        EXPECT_FALSE(Scene().GetScoreState().HasEnded());
    }
    EXPECT_TRUE(engine::Log::contains("RunGameAction GameEnd: missing parameter, refused"));
    for (int value : {0, 2, 3}) Scene().RunGameAction(static_cast<GameAction>(value), {});
    EXPECT_TRUE(engine::Log::contains("RunGameAction 3: no such action"));
    EXPECT_FALSE(Scene().GetShotState().PlayActive());
}

TEST_F(GameActionTest, ARetryAtOnceReplacesTheSceneWithTheSameStage) {
    StartGame(GameMode::Stage, 1);
    // The parameter 0 asks for no delay, so the new scene is already running after 0.3 seconds.
    Scene().RunGameAction(GameAction::Retry, {0});
    EXPECT_TRUE(Scene().GetScoreState().HasEnded()) << "nothing of the old game counts any more";
    EXPECT_FALSE(IsPaused()) << "no leave flow";
    RunFor(0.3f);
    GameScene* next = RunningGame();
    ASSERT_NE(next, nullptr);
    // The fixture's reference keeps the old scene alive, so its address can't be reused and the
    // comparison is reliable.
    EXPECT_NE(next, scene_.get());
    EXPECT_EQ(next->GetStageState().StageNumber(), 1);
}

TEST_F(GameActionTest, AVersusGameCannotBeRetriedAndHomeTellsTheHostItLeaves) {
    StartGame(GameMode::Multi, 60);
    // Gives the home request below a pending rematch to withdraw; without it that check would pass
    // on the initial state.
    NetworkManager::GetInstance()->Versus().AskForRematch();
    Scene().RunGameAction(GameAction::Retry, {0});
    RunFor(1.f);
    EXPECT_EQ(RunningGame(), scene_.get());
    EXPECT_EQ(Host().Count(kRequestGameExit), 0);

    Scene().RunGameAction(GameAction::Home, {});
    EXPECT_FALSE(NetworkManager::GetInstance()->Versus().PlayerAskedForRematch());
    EXPECT_EQ(Host().Count(kRequestGameExit), 1);
    RunFor(1.f);
    EXPECT_NE(RunningGame(), scene_.get());
}

}  // namespace
