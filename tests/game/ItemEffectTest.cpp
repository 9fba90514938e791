// The four items on the board and its counters: thunder's hit points and the clear it may bring,
// the extra balls of the coming shot, the undo wave that rebuilds the board from the shot's
// snapshot, and the drop that ends a shot.

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "menus/ShopPopup.h"
#include "popups/GameResultPopup.h"

namespace {

using game_testing::MapRows;

// Plays small stages through a running scene and checks what each item does to the board, the
// counters and the purse. A test writes its map, starts the game, presses an item through the
// scene's click handler and lets frames pass, since many effects finish later than the press. The
// map has to be written before the game starts and the purse filled before the press. Block codes
// are 10000 times the kind plus the hit points, so 10180 is kind 1 with 180.
constexpr int kThunder = 0;
constexpr int kExtraBalls = 1;
constexpr int kThunderTag = 29;
constexpr int kBallBonusTag = 16;
constexpr int kGatheringPieceTag = 31;
const engine::Vec2 kUpLeft{150.f, 700.f};  // a shot that bounces through the lower rows

class ItemEffectTest : public game_testing::PlayFlowFixture {
protected:
    // Board row 1 holds the map's bottom row.
    static constexpr int kFirstRow = 1;

    // These helpers call the click handlers directly and bypass the buttons' enabled and visible
    // state. The handlers' own checks therefore decide whether a press counts.
    void PressThunder() { Scene().OnClick_Item_BlockDamage(nullptr); }
    void PressExtraBalls() { Scene().OnClick_Item_InstantBall(nullptr); }
    void PressUndo() { Scene().OnClick_Item_Undo(nullptr); }
    void PressDrop() { Scene().OnClick_Item_ShotEnd(nullptr); }

    // Three rows of one-hit blocks under a row of strong ones: a shot breaks many and ends late.
    void WriteBusyStage(int number, int balls) {
        // Map row 0 is the top one. With four rows it lands on board row 4, and map row 3 lands on
        // board row 1.
        std::vector<game_testing::MapCell> cells;
        for (int c = 0; c < kBoardColumns; ++c) {
            // With 500 hit points each, the top row outlasts a shot, so the stage is not cleared
            // while a test still needs it running.
            cells.push_back({0, c, 10500});
            for (int row = 1; row <= 3; ++row) cells.push_back({row, c, 10001});
        }
        WriteStageMap(number, balls, MapRows(4, cells));
    }
};

TEST_F(ItemEffectTest, TheItemButtonsAnswerAFingersTap) {
    WriteStageMap(1, 10, MapRows(1, {{0, 0, 10500}}));
    SetPurse(0, {1, 1, 0, 0});
    StartGame(GameMode::Stage, 1);

    // Ten balls give 10 / 2 + 10 = 15 extra ones. This test goes through real taps, unlike the
    // others, which call the handlers.
    engine::TouchInjector().tap(Scene().GetHud().extraBallsButton->getPosition());
    EXPECT_EQ(Scene().GetItemState().ItemBalls(), 15);
    engine::TouchInjector().tap(Scene().GetHud().thunderButton->getPosition());
    EXPECT_NE(Scene().GetLayers().effectLayer->getChildByTag(kThunderTag), nullptr);
    EXPECT_EQ(Main()->GetItem(kThunder), 0);
}

TEST_F(ItemEffectTest, ThunderTakesAThirdOfEveryBlocksHitPointsAndBreaksThoseAtZero) {
    WriteStageMap(1, 10, MapRows(1, {{0, 0, 10001}, {0, 1, 10002}, {0, 2, 10010}, {0, 3, 10180}}));
    SetPurse(0, {1, 0, 0, 0});
    StartGame(GameMode::Stage, 1);

    PressThunder();
    // The strike comes 0.3 s after the press, so the board is read at 0.25 s, still untouched, and
    // again at about 0.35 s.
    RunFor(0.25f);
    EXPECT_EQ(CodeAt(0, kFirstRow), 10001) << "the strike waits 0.3 s";

    RunFor(0.1f);
    // The losses are 1, 1, 4 and 63 from 1, 2, 10 and 180 hit points. That fits 35 percent rounded
    // up: 0.35, 0.7, 3.5 and 63. Rounding up makes even a block with one hit point lose it and
    // break.
    EXPECT_EQ(CodeAt(0, kFirstRow), 0);
    EXPECT_EQ(CodeAt(1, kFirstRow), 10001);
    EXPECT_EQ(CodeAt(2, kFirstRow), 10006);
    EXPECT_EQ(CodeAt(3, kFirstRow), 10117);
    EXPECT_EQ(Scene().GetScoreState().Score(), 10);
    // The owned piece pays for the strike, so the empty purse is no obstacle and no rubies are
    // taken.
    EXPECT_EQ(Main()->GetItem(kThunder), 0);
    EXPECT_EQ(Main()->GetGold(), 0);
    EXPECT_FALSE(Scene().GetScoreState().HasEnded());
}

TEST_F(ItemEffectTest, ThunderThatBreaksTheLastBlocksWinsWhenItsAnimationEnds) {
    WriteStageMap(1, 10, MapRows(1, {{0, 4, 10001}, {0, 8, 10001}}));
    SetPurse(0, {1, 0, 0, 0});
    StartGame(GameMode::Stage, 1);

    PressThunder();
    // Half a second is past the strike, so both blocks are gone, but the thunder's animation is
    // still playing.
    RunFor(0.5f);
    EXPECT_EQ(CodeAt(4, kFirstRow), 0);
    EXPECT_FALSE(Scene().GetScoreState().HasEnded()) << "the clear waits for the thunder's end";

    // The end of the game follows by itself once the animation is over. Star index 0 belongs to
    // stage 1.
    EXPECT_TRUE(RunUntil([this] { return Scene().GetScoreState().HasEnded(); }, 2.f));
    EXPECT_NE(FindPopup<GameResultPopup>(), nullptr);
    EXPECT_GT(Main()->GetStar(0), 0);
}

TEST_F(ItemEffectTest, ThunderWithoutRubiesOrPiecesOpensTheShopAndLeavesTheBoardAlone) {
    WriteStageMap(1, 10, MapRows(1, {{0, 0, 10001}, {0, 1, 10010}}));
    // One ruby less than the price of 100, with no owned piece to use instead.
    SetPurse(99, {0, 0, 0, 0});
    StartGame(GameMode::Stage, 1);
    // The count is taken before the press, so the check after closing can ask for exactly one more
    // request.
    const int barAdsBefore = Host().Count(kRequestShowBarAd);

    PressThunder();
    ShopPopup* shop = FindPopup<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(ToastsOf(TEXT_NOT_ENOUGH_RUBY), 1);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Scene().GetLayers().effectLayer->getChildByTag(kThunderTag), nullptr);

    shop->OnClick_Close();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Host().Count(kRequestShowBarAd), barAdsBefore + 1);
    // A full second is well past the 0.3 s delay, so a strike that had been started anyway would
    // show on the board.
    RunFor(1.f);
    EXPECT_EQ(CodeAt(0, kFirstRow), 10001);
    EXPECT_EQ(CodeAt(1, kFirstRow), 10010);
    EXPECT_EQ(Main()->GetGold(), 99);
}

TEST_F(ItemEffectTest, UnpaidItemsInVersusOfferNoShop) {
    WriteStageMap(1, 10, MapRows(1, {{0, 0, 10001}}));
    SetPurse(0, {0, 0, 0, 0});
    // The same empty purse in a versus match gives neither a shop nor a toast, and the match is
    // not paused.
    StartGame(GameMode::Multi, 1);

    PressThunder();
    PressExtraBalls();
    EXPECT_EQ(FindPopup<ShopPopup>(), nullptr);
    EXPECT_EQ(ToastsOf(TEXT_NOT_ENOUGH_RUBY), 0);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Scene().GetItemState().ItemBalls(), 0);
}

// An owned piece goes first; without one a package is bought and its piece used at once.
TEST_F(ItemEffectTest, ThunderAndExtraBallsUseAnOwnedPieceElseBuyAPackage) {
    struct Case {
        int item, rubies, owned;
        int rubiesAfter, ownedAfter;
    };
    // The columns are item, rubies and owned pieces before, then rubies and pieces after. A
    // package costs 100 and its one piece is spent at once, so 150 rubies become 50 with 0 owned.
    // An owned piece is used even with 500 rubies at hand, and exactly 100 is enough to buy.
    const Case cases[] = {
        {kThunder, 0, 2, 0, 1},
        {kThunder, 150, 0, 50, 0},
        {kExtraBalls, 500, 1, 500, 0},
        {kExtraBalls, 100, 0, 0, 0},
    };
    WriteStageMap(1, 10, MapRows(1, {{0, 0, 10001}}));
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + ", rubies " + std::to_string(c.rubies));
        // A new game for each case clears the thunder effect and the extra balls of the one
        // before, which would otherwise satisfy the checks.
        StartGame(GameMode::Stage, 1);
        std::vector<int> items{0, 0, 0, 0};
        items[c.item] = c.owned;
        SetPurse(c.rubies, items);

        Scene().RunGameAction(GameAction::Item, {c.item});
        EXPECT_EQ(Main()->GetGold(), c.rubiesAfter);
        EXPECT_EQ(Main()->GetItem(c.item), c.ownedAfter);
        if (c.item == kThunder) {
            EXPECT_NE(Scene().GetLayers().effectLayer->getChildByTag(kThunderTag), nullptr);
        } else {
            EXPECT_GT(Scene().GetItemState().ItemBalls(), 0);
        }
        EXPECT_EQ(FindPopup<ShopPopup>(), nullptr);
    }
}

TEST_F(ItemEffectTest, ExtraBallsAddHalfTheBallsPlusTenOncePerShot) {
    WriteStageMap(1, 40, MapRows(1, {{0, 0, 10001}}));
    SetPurse(300, {0, 0, 0, 0});
    StartGame(GameMode::Stage, 1);

    PressExtraBalls();
    // 40 / 2 + 10 = 30. The extra balls are kept apart from the stage's own 40, and only the
    // counter shows the sum of 70.
    EXPECT_EQ(Scene().GetItemState().ItemBalls(), 30);
    EXPECT_EQ(Scene().GetShotState().BallCount(), 40);
    EXPECT_EQ(Scene().GetHud().ballCounter->getString(), "70");
    EXPECT_NE(Scene().GetLayers().effectLayer->getChildByTag(kBallBonusTag), nullptr);

    PressExtraBalls();
    EXPECT_EQ(Scene().GetItemState().ItemBalls(), 30);
    EXPECT_EQ(Main()->GetGold(), 200) << "the second press is ignored and costs nothing";
}

TEST_F(ItemEffectTest, ExtraBallsJoinTheComingShotAndEndWithIt) {
    WriteStageMap(1, 10, MapRows(1, {{0, 0, 10500}}));
    SetPurse(0, {0, 1, 0, 0});
    StartGame(GameMode::Stage, 1);
    PressExtraBalls();
    ASSERT_EQ(Scene().GetItemState().ItemBalls(), 15);
    // The bonus effect keeps the scene busy, so the shot has to wait until the scene is ready
    // again.
    ASSERT_TRUE(RunUntil([this] { return Scene().GetPhaseState().Ready(); }, 2.f));

    Shoot(kUpLeft);
    PressExtraBalls();  // ignored while the shot runs
    // The block with 500 hit points survives the shot, so this waits for the balls to come back
    // and not for a clear.
    ASSERT_TRUE(RunUntil([this] { return !Scene().GetShotState().PlayActive(); }, 30.f));
    RunFor(0.5f);
    EXPECT_EQ(Scene().GetItemState().ItemBalls(), 0);
    // The extra balls served one shot only, and the stage's own count is still 10.
    EXPECT_EQ(Scene().GetShotState().BallCount(), 10);
    EXPECT_EQ(Main()->GetItem(kExtraBalls), 0);
}

TEST_F(ItemEffectTest, UndoTakesBackTheShotAndRebuildsTheBoardFromItsSnapshot) {
    WriteBusyStage(1, 30);
    SetPurse(200, {0, 0, 0, 0});
    StartGame(GameMode::Stage, 1);
    Shoot(kUpLeft);
    // This is a copy, because it is compared with the board again after the undo.
    const BoardCodes before = Scene().GetItemState().UndoSnapshot();
    ASSERT_EQ(before, BoardNow()) << "the snapshot is the board at the launch";
    // The undo needs a shot that is still running and has already changed the board. The checks
    // below confirm both before the press.
    ASSERT_TRUE(RunUntil([this] { return Scene().GetScoreState().Score() >= 30; }, 10.f));
    ASSERT_TRUE(Scene().GetShotState().PlayActive());
    ASSERT_NE(before, BoardNow());

    PressUndo();
    EXPECT_FALSE(Scene().GetShotState().PlayActive());
    EXPECT_EQ(Scene().GetScoreState().Score(), 0);
    EXPECT_EQ(Scene().GetScoreState().Combo(), 0);
    EXPECT_EQ(Scene().GetShotState().ExtraBallCount(), 0);
    // The undo costs all 200 rubies. The piece bought is used at once, so none is left at index 2.
    EXPECT_EQ(Main()->GetGold(), 0);
    EXPECT_EQ(Main()->GetItem(2), 0);
    EXPECT_FALSE(Scene().GetPhaseState().Ready()) << "no shot before the board is whole";

    // At 0.1 s pieces are still flying together in the float layer. After one second in all the
    // board must match the snapshot cell by cell.
    RunFor(0.1f);
    EXPECT_NE(Scene().GetLayers().floatLayer->getChildByTag(kGatheringPieceTag), nullptr);
    RunFor(0.9f);
    EXPECT_EQ(BoardNow(), before);
    EXPECT_TRUE(RunUntil([this] { return Scene().GetPhaseState().Ready(); }, 1.f));
    EXPECT_EQ(Scene().GetShotState().BallCount(), 30);
}

TEST_F(ItemEffectTest, UndoWithoutEnoughRubiesDoesNothing) {
    WriteBusyStage(1, 30);
    // One ruby short of 200, with three undo pieces owned to show that they do not pay for it.
    SetPurse(199, {0, 0, 3, 0});
    StartGame(GameMode::Stage, 1);
    Shoot(kUpLeft);
    Frames(30);

    PressUndo();
    EXPECT_TRUE(Scene().GetShotState().PlayActive());
    EXPECT_EQ(Main()->GetGold(), 199);
    EXPECT_EQ(Main()->GetItem(2), 3) << "undo is always bought, never taken from owned pieces";
    EXPECT_EQ(FindPopup<ShopPopup>(), nullptr);
    EXPECT_EQ(ToastsOf(TEXT_NOT_ENOUGH_RUBY), 0);
}

TEST_F(ItemEffectTest, DropEndsTheShotAndTheBoardAdvancesForFreeInStageMode) {
    WriteStageMap(1, 30, MapRows(1, {{0, 6, 10500}}));
    SetPurse(0, {0, 0, 0, 0});
    StartGame(GameMode::Stage, 1);
    Shoot(kUpLeft);
    // Twelve frames are about 0.2 s, so the shot is still under way when the drop is pressed.
    Frames(12);

    PressDrop();
    EXPECT_FALSE(Scene().GetShotState().PlayActive());
    for (engine::PhysicsSprite* ball : Scene().GetBallList())
        EXPECT_EQ(GameScene::GetBallStatus(ball)->id, 0) << "only the preview ball may stay";
    RunFor(0.5f);
    // Dividing by 10000 keeps the kind and drops the hit points, which the shot may have lowered
    // by an unknown amount.
    EXPECT_EQ(CodeAt(6, kFirstRow - 1) / 10000, 1) << "the block moved one row down";
    EXPECT_EQ(Main()->GetGold(), 0);
}

// Touches arrive before the frame's update, so the last world step's hits can still be pending
// when the drop ends the shot: the blocks they break during the advance must leave the board.
TEST_F(ItemEffectTest, ADropPressedWithPendingHitsBreaksThoseBlocks) {
    WriteStageMap(1, 30, MapRows(3, {{0, 6, 10500}, {1, 2, 10004}, {2, 9, 10007}}));
    SetPurse(0, {0, 0, 0, 0});
    StartGame(GameMode::Stage, 1);
    Shoot(kUpLeft);
    Frames(3);
    // Each block is hit for all its remaining hit points, here 4 and 7, but nothing removes it
    // before the drop. The two cells are the map's second and third rows, at board rows 2 and 1.
    for (const board::Cell cell : {game_testing::Cell(2, kFirstRow + 1), game_testing::Cell(9, kFirstRow)})
        ASSERT_TRUE(Scene().DamageBlock(cell, GameScene::GetBlockStatus(Scene().GetBlock(cell))->hp));

    PressDrop();
    RunFor(0.5f);
    std::vector<int> hitPoints;
    // The sprites of the layer are read here and not the board, so a broken block left on screen
    // would still be found. Only the untouched one with 500 hit points may remain.
    for (const auto& child : Scene().GetLayers().blockLayer->getChildren())
        if (const BlockStatus* block = GameScene::GetBlockStatus(child.get())) hitPoints.push_back(block->hp);
    EXPECT_EQ(hitPoints, std::vector<int>{500});
}

TEST_F(ItemEffectTest, VersusDropIsFreeOnceThenBought) {
    WriteStageMap(1, 10, MapRows(1, {{0, 6, 10500}, {0, 0, 10500}}));
    SetPurse(200, {0, 0, 0, 0});
    StartGame(GameMode::Multi, 1);

    auto shootAndDrop = [this] {
        // The wait lets the board finish advancing after the previous drop, so that the next shot
        // can start.
        EXPECT_TRUE(RunUntil([this] { return Scene().GetPhaseState().Ready(); }, 3.f));
        Shoot(kUpLeft);
        Frames(6);
        PressDrop();
    };
    // Three rounds use up the means in order: the free drop leaves the 200 rubies alone, the
    // second drop takes them all, and the third has nothing left to pay with, so its shot keeps
    // running.
    shootAndDrop();
    EXPECT_FALSE(Scene().GetShotState().PlayActive());
    EXPECT_EQ(Scene().GetItemState().FreeDropsLeft(), 0);
    EXPECT_EQ(Main()->GetGold(), 200);

    shootAndDrop();
    EXPECT_FALSE(Scene().GetShotState().PlayActive());
    EXPECT_EQ(Main()->GetGold(), 0);

    shootAndDrop();
    EXPECT_TRUE(Scene().GetShotState().PlayActive()) << "without rubies the drop does nothing";
}

}  // namespace
