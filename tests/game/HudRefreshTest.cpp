// The HUD: the ball counter and launcher markers between and during shots, the bottom buttons
// and their labels, each mode's top bar with the stage's score gauge and star marks, the finger
// hint, and the pause button's conditions.

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "popups/GamePausePopup.h"

namespace {

using game_testing::MapCell;
using game_testing::MapRows;

// Two normal blocks in each of ten rows: a star base score of 750.
std::vector<int> TwentyBlocks() {
    // Each cell is {row, column, code}. The code 10001 is a block of kind 1 with a single hit
    // point.
    std::vector<MapCell> cells;
    for (int row = 0; row < 10; ++row) {
        cells.push_back({row, 0, 10001});
        cells.push_back({row, 12, 10001});
    }
    return MapRows(10, cells);
}

// Plays stages whose maps share one layout and 30 balls, so the tests can rely on the same
// numbers: 30 on the ball counter, twenty blocks and a star base score of 750. Changing the layout
// or the ball count changes the values expected below.
class HudRefreshTest : public game_testing::PlayFlowFixture {
protected:
    void SetUp() override {
        PlayFlowFixture::SetUp();
        // The maps must be on disk before a test starts its game. Stage 60 serves the versus test,
        // which is started with that number.
        WriteStageMap(1, 30, TwentyBlocks());
        WriteStageMap(2, 30, TwentyBlocks());
        WriteStageMap(60, 30, TwentyBlocks());
    }

    const GameSceneHud& Hud() { return Scene().GetHud(); }

    // The list is fetched again for each block, because every deletion changes it. The count must
    // not exceed the blocks on the board, since front() needs a non-empty list. A failed ASSERT
    // here leaves only this helper, and the calling test runs on.
    void BreakBlocks(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Scene().DeleteBlock(Scene().GetBlockList({}).front(), true));
    }
};

TEST_F(HudRefreshTest, TheBallCounterStandsRightOfTheLauncherExceptNearTheRightWall) {
    StartGame(GameMode::Stage, 2);
    // One position on each side of x = 600, where the counter changes sides.
    for (float x : {300.f, 650.f}) {
        Scene().SetBallData(-1, x);
        Scene().Refresh();
        // The marker itself stands on the launch point, but the counter is measured from that
        // point plus the marker's anchor offset.
        const engine::Vec2 launcher =
            Scene().GetAimState().LaunchPoint() + Hud().launcherBall->getAnchorPointInPoints();
        // From x = 600 on the counter moves to 50 left of that point, so at 650 the offset is -50,
        // while at 300 it is the usual 20 to the right.
        const float offset = x >= 600.f ? -50.f : 20.f;
        EXPECT_EQ(Hud().ballCounter->getPosition(), launcher + engine::Vec2(offset, 0.f)) << "x " << x;
        EXPECT_EQ(Hud().ballCounter->getString(), "30");
        EXPECT_EQ(Hud().launcherBall->getPosition(), Scene().GetAimState().LaunchPoint());
    }
}

TEST_F(HudRefreshTest, DuringAShotTheCounterShowsTheBallsStillToLaunch) {
    StartGame(GameMode::Stage, 2);
    // Before the shot the item button and the control bar are on show and the drop is hidden. The
    // launch swaps them.
    EXPECT_TRUE(Hud().thunderButton->isVisible());
    EXPECT_TRUE(Hud().controlBar->isVisible());
    EXPECT_FALSE(Hud().dropButton->isVisible());

    Shoot({360.f, 900.f});
    // A frame may launch more than one ball, so the wait accepts 12 or more and the expected text
    // is worked out from the real count. With exactly 12 launched it would be 18.
    ASSERT_TRUE(RunUntil([this] { return Scene().GetShotState().LaunchedCount() >= 12; }, 2.f));
    Scene().Refresh();
    EXPECT_EQ(Hud().ballCounter->getString(), std::to_string(30 - Scene().GetShotState().LaunchedCount()));
    EXPECT_FALSE(Hud().thunderButton->isVisible());
    EXPECT_FALSE(Hud().controlBar->isVisible());
    EXPECT_FALSE(Hud().extraBallsButton->isVisible());
    EXPECT_TRUE(Hud().dropButton->isVisible());
    EXPECT_TRUE(Hud().undoButton->isVisible());

    // Once all 30 are launched the counter becomes an empty text and not "0".
    ASSERT_TRUE(RunUntil([this] { return Scene().GetShotState().LaunchedCount() >= 30; }, 2.f));
    Scene().Refresh();
    EXPECT_EQ(Hud().ballCounter->getString(), "");
}

TEST_F(HudRefreshTest, OnceABallIsBackTheMarkerShowsTheNextLaunchPoint) {
    StartGame(GameMode::Stage, 2);
    Shoot({600.f, 500.f});
    EXPECT_TRUE(Hud().launcherBall->isVisible());
    EXPECT_FALSE(Hud().nextLaunchMarker->isVisible());
    // The stage has 30 balls, so a shorter list means that at least one has come back and the next
    // launch point is known. From then on the two markers swap: the launcher's hides and the next
    // one's shows.
    ASSERT_TRUE(RunUntil([this] { return Scene().GetBallList().size() < 30u; }, 10.f));
    Scene().Refresh();
    EXPECT_FALSE(Hud().launcherBall->isVisible());
    EXPECT_TRUE(Hud().nextLaunchMarker->isVisible());
    EXPECT_EQ(Hud().nextLaunchMarker->getPosition(), Scene().GetAimState().NextLaunchPoint());
}

TEST_F(HudRefreshTest, TheDropIsFreeOutsideVersusAndTheUndoNeedsTheRubiesForIt) {
    StartGame(GameMode::Stage, 2);
    // The purse is 50 short of the undo's price and holds no item pieces.
    SetPurse(150, {0, 0, 0, 0});
    Shoot({360.f, 900.f});
    Scene().Refresh();
    engine::Node* freeBadge = Hud().dropButton->getChildByTag(1);
    engine::Node* rubyBadge = Hud().dropButton->getChildByTag(2);
    EXPECT_TRUE(freeBadge->isVisible());
    EXPECT_GT(freeBadge->getNumberOfRunningActions(), 0u) << "the badge bobs";
    EXPECT_FALSE(rubyBadge->isVisible());
    EXPECT_TRUE(Hud().dropButton->isEnabled());
    EXPECT_FALSE(Hud().undoButton->isEnabled()) << "an undo costs 200 rubies";
    EXPECT_EQ(Hud().undoPriceLabel->getString(), "200");

    // Exactly the price is enough. The refresh follows the purse change so that the button is
    // judged by the new amount.
    SetPurse(200, {0, 0, 0, 0});
    Scene().Refresh();
    EXPECT_TRUE(Hud().undoButton->isEnabled());
}

TEST_F(HudRefreshTest, ItemButtonsShowTheOwnedCountOrThePriceWithItsBadge) {
    StartGame(GameMode::Stage, 2);
    // The list is indexed by item: thunder is 0 and extra balls 1. Three owned thunders show as a
    // count with the badge hidden, while having no extra balls shows their price of 100 with the
    // badge.
    SetPurse(0, {3, 0, 0, 0});
    Scene().Refresh();
    EXPECT_EQ(Hud().thunderLabel->getString(), "3");
    EXPECT_FALSE(Hud().thunderLabel->getChildByTag(0)->isVisible());
    EXPECT_EQ(Hud().extraBallsLabel->getString(), "100");
    EXPECT_TRUE(Hud().extraBallsLabel->getChildByTag(0)->isVisible());
    EXPECT_TRUE(Hud().thunderButton->isEnabled()) << "outside versus an item can be pressed; paying comes after";
    EXPECT_TRUE(Hud().extraBallsButton->isEnabled());
}

TEST_F(HudRefreshTest, WhileAnEffectPlaysTheScenesButtonsAreDisabled) {
    StartGame(GameMode::Stage, 2);
    // An empty node is enough to act as an effect, since the scene counts as busy while its effect
    // layer has a child. The local reference keeps the node alive after it is removed from the
    // layer.
    auto explosion = engine::Node::create();
    Scene().GetLayers().effectLayer->addChild(explosion.get());
    // The phase is worked out during a frame, so one has to run before the buttons are checked,
    // and another after the node is gone.
    Frames(1);
    EXPECT_FALSE(Scene().GetPhaseState().Ready());
    EXPECT_FALSE(Hud().ballSkinButton->isEnabled());
    EXPECT_FALSE(Hud().thunderButton->isEnabled());
    EXPECT_FALSE(Hud().extraBallsButton->isEnabled());

    explosion->removeFromParent();
    Frames(1);
    EXPECT_TRUE(Hud().ballSkinButton->isEnabled());
    EXPECT_TRUE(Hud().thunderButton->isEnabled());
}

TEST_F(HudRefreshTest, TheScoreGaugeRunsToTheStarBaseShareAndLightsEachStarOnce) {
    StartGame(GameMode::Stage, 2);
    const StageTopNodes& top = Hud().stageTop;
    // This check is fatal because the score of 450 and the 60 percent below only fit a base of
    // 750.
    ASSERT_EQ(Scene().GetScoreState().StarBaseScore(), 750);
    EXPECT_TRUE(top.node->isVisible());
    EXPECT_FALSE(Hud().classicTop.node->isVisible());
    EXPECT_TRUE(top.starAnimations[0]->isVisible()) << "the first star needs no score";
    EXPECT_FALSE(top.starAnimations[1]->isVisible());
    EXPECT_EQ(top.rowsLabel->getString(), "0");
    EXPECT_FALSE(top.rowsLabel->isVisible()) << "no rows are still to come";

    BreakBlocks(9);  // 450 = 0.6 x 750
    Scene().Refresh();
    EXPECT_EQ(top.scoreLabel->getString(), "450");
    EXPECT_TRUE(top.starAnimations[1]->isVisible());
    EXPECT_EQ(top.starAnimations[1]->getCurrentAnimationName(), "ingame_star");
    EXPECT_FALSE(top.starAnimations[2]->isVisible());
    // The label and the star are checked right after the refresh, but the gauge gets 0.4 s to
    // arrive at 450 / 750 = 60 percent.
    RunFor(0.4f);
    EXPECT_NEAR(top.scoreGauge->getPercentage(), 60.f, 0.01f);

    const engine::Size& gauge = top.scoreGauge->getContentSize();
    // The second star's mark stands at 0.6 of the gauge's width, the same share of the base score
    // at which the star lights. The two must change together.
    EXPECT_EQ(top.starMarks[1]->getPosition(), engine::Vec2(0.6f * gauge.width, gauge.height));
}

TEST_F(HudRefreshTest, TheClassicTopShowsTheBetterOfTheBestAndTheScore) {
    // The best score is stored before the game starts, so the top bar can show it from the
    // beginning.
    Main()->SetScore(0, 12);
    StartGame(GameMode::Classic, 0);
    EXPECT_TRUE(Hud().classicTop.node->isVisible());
    EXPECT_FALSE(Hud().stageTop.node->isVisible());
    EXPECT_EQ(Hud().classicTop.bestLabel->getString(), "12");
    // Every advance of the board is worth one point in this mode. Fifteen of them pass the stored
    // 12, and the best label then follows the running score.
    for (int advance = 0; advance < 15; ++advance) Scene().DownBlock();
    Scene().Refresh();
    EXPECT_EQ(Hud().classicTop.scoreLabel->getString(), "15");
    EXPECT_EQ(Hud().classicTop.bestLabel->getString(), "15");
}

TEST_F(HudRefreshTest, TheVersusTopShowsBothSidesAndHidesPauseAndBallSkin) {
    // Only the first side's flag frame is registered, because only that flag is measured below.
    RegisterFrame("kr.webp");
    // The text holds country and name of the player, then country and name of the opponent,
    // separated by bars.
    RunScene(GameMode::Multi, 60, "kr|Minji|jp|Haru", 4);
    RunUntil([this] { return Scene().GetPhaseState().Started(); }, 5.f);
    // The counts in the bar go up with broken blocks: three breaks show as "3" on the player's
    // side and leave the opponent at "0".
    BreakBlocks(3);
    Scene().Refresh();
    const VersusTopNodes& top = Hud().versusTop;
    EXPECT_TRUE(top.node->isVisible());
    EXPECT_FALSE(Hud().pauseButton->isVisible());
    EXPECT_FALSE(Hud().ballSkinButton->isVisible());
    EXPECT_EQ(top.names[0]->getString(), "Minji");
    EXPECT_EQ(top.names[1]->getString(), "Haru");
    EXPECT_EQ(top.counts[0]->getString(), "3");
    EXPECT_EQ(top.counts[1]->getString(), "0");
    // Content size times scale is the size drawn. Width and height are scaled separately, so the
    // flag fills 34 by 24 whatever its picture measures.
    const engine::Size flag = top.flags[0]->getContentSize();
    EXPECT_FLOAT_EQ(flag.width * top.flags[0]->getScaleX(), 34.f);
    EXPECT_FLOAT_EQ(flag.height * top.flags[0]->getScaleY(), 24.f);
    // The gauge is the remaining share of a 150 s match, so 75 s left would read 50 percent.
    EXPECT_NEAR(top.timeGauge->getPercentage(), Scene().GetVersusState().RemainingVersusTime() * 100.f / 150.f, 0.01f);
}

TEST_F(HudRefreshTest, TheFingerHintShowsOnStageOneUntilTheFirstTouch) {
    StartGame(GameMode::Stage, 1);
    ASSERT_TRUE(Scene().GetPhaseState().Hint());
    Scene().Refresh();
    engine::Node* layer = Scene().GetLayers().tutorialLayer;
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getChildren().front()->getPosition(), engine::Vec2(150.f, 500.f));
    EXPECT_GT(layer->getChildren().front()->getNumberOfRunningActions(), 0u);
    // A second refresh must find the finger already in the layer and not add another.
    Scene().Refresh();
    EXPECT_EQ(layer->getChildrenCount(), 1u) << "one finger";

    engine::TouchInjector finger;
    // The press alone ends the hint, with no release needed. The cancel at the end lifts the
    // finger without a normal release.
    finger.press(360.f, 900.f);
    EXPECT_FALSE(Scene().GetPhaseState().Hint());
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    finger.cancel();
}

TEST_F(HudRefreshTest, ThePauseButtonOpensThePopupOnlyOverARunningGame) {
    // RunScene returns before the game has started, so the first click arrives too early and is
    // refused. Each refusal is told apart by its log line.
    RunScene(GameMode::Stage, 2);
    Scene().OnClick_Pause(nullptr);
    EXPECT_TRUE(engine::Log::contains("PAUSE : isStart false"));
    EXPECT_EQ(FindPopup<GamePausePopup>(), nullptr);

    RunUntil([this] { return Scene().GetPhaseState().Started(); }, 5.f);
    Scene().OnClick_Pause(nullptr);
    EXPECT_NE(FindPopup<GamePausePopup>(), nullptr);
    EXPECT_TRUE(IsPaused());
    // With the popup already open, another click is refused with a log line of its own.
    Scene().OnClick_Pause(nullptr);
    EXPECT_TRUE(engine::Log::contains("PAUSE : Already Paused"));

    FindPopup<GamePausePopup>()->OnClick_Continue();
    EXPECT_FALSE(IsPaused());
    Scene().RunGameAction(GameAction::GameEnd, {0});
    // Resuming first makes sure no pause is left over, so the click is refused because of the
    // result and not because of a pause.
    Scene().OnResume();
    Scene().OnClick_Pause(nullptr);
    EXPECT_TRUE(engine::Log::contains("PAUSE : alreadyResultPopup"));
}

}  // namespace
