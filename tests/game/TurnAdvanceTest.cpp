// The turn advance: blocks dropping past fixed blocks and onto settled ones, multi-cell blocks,
// blocks and items leaving the board, regeneration, feeding the top row from the column queues
// and the classic generator, and the follow-up's clear, loss and ball bonus.

#include <gtest/gtest.h>

#include "BlockHitTestSupport.h"

namespace {

using game_testing::Cell;
using game_testing::MapCell;

// Calls DownBlock straight on a scene and checks what the turn advance does to block records,
// queues, score and effects. The advance has two halves: DownBlock itself moves or removes blocks
// and feeds the top row at once, while clear, loss and ball bonus are judged only by a follow-up
// that needs more frames. Tests therefore read cells right after the call, then run
// kFollowUpFrames before they look at the outcome. Board row 0 is the bottom and row 13 the top,
// and map rows above the top wait in the column queues.
constexpr int kFollowUpFrames = 15;  // the follow-up runs 0.23 s after the advance

// Blocks are put on the board by hand, so a test knows the exact cell and hit points. The pointers
// Place returns are read again after the advance, which shows that a surviving block keeps its
// record and only its cell changes.
class TurnAdvanceTest : public game_testing::BlockBoardFixture {
protected:
    int RowOf(const BlockStatus* block) const { return block->cell.row; }
    // Read anew at each call, so a check after DownBlock sees the queues as the advance left them.
    // The index is the board column.
    const ColumnQueues& Queues() const { return scene_->GetStageState().Queues(); }
};

TEST_F(TurnAdvanceTest, ABlockAboveAnEmptyBottomRowReachesItAndTheGameIsLost) {
    StartStage();
    BlockStatus* block = Place(3, 1, BlockKind::Normal, 4);
    Scene().DownBlock();
    EXPECT_EQ(block->cell, Cell(3, 0));
    // The block already stands in row 0 here, yet nothing is offered: the loss belongs to the
    // follow-up, not to DownBlock.
    EXPECT_FALSE(ContinueOffered());
    RunFrames(kFollowUpFrames);
    EXPECT_TRUE(ContinueOffered());
}

TEST_F(TurnAdvanceTest, MovedBlocksTakeTheTagsOfTheirNewCells) {
    StartStage();
    std::vector<BlockStatus*> column;
    // The first block goes in row 1, so column[y] starts in row y + 1 and must end in row y.
    // column[2], for example, starts in row 3 and is looked up at (8, 2).
    for (int y = 1; y <= 6; ++y) column.push_back(Place(8, y, BlockKind::Normal, y));
    Scene().DownBlock();
    for (int y = 0; y <= 5; ++y) {
        EXPECT_EQ(GameScene::GetBlockStatus(Scene().GetBlock(Cell(8, y))), column[y]) << y;
        EXPECT_EQ(column[y]->cell, Cell(8, y));
    }
    EXPECT_EQ(Scene().GetBlock(Cell(8, 6)), nullptr);
    // At 60 frames a second 9 frames are 0.15 s. The records change at once, but the nodes need
    // the slide before their positions match the new cells.
    RunFrames(9);  // they slide into place
    EXPECT_EQ(Scene().GetBlock(Cell(8, 2))->getPosition(), GameScene::GetBlockPos(Cell(8, 2)));
}

// The block's next cell (3, 4) is held by the hard block, so it lands one further down in (3, 3),
// two rows in one advance. Hard and spinning blocks keep their cells.
TEST_F(TurnAdvanceTest, ABlockDropsPastAHardBlockIntoTheFreeCellBelowIt) {
    StartStage();
    BlockStatus* hard = Place(3, 4, BlockKind::HardNormal);
    BlockStatus* block = Place(3, 5, BlockKind::Normal, 9);
    BlockStatus* spinner = Place(7, 6, BlockKind::Rotation1Normal, 9);
    Scene().DownBlock();
    EXPECT_EQ(block->cell, Cell(3, 3));
    EXPECT_EQ(hard->cell, Cell(3, 4));
    EXPECT_EQ(spinner->cell, Cell(7, 6));
}

// The wide block is anchored at its leftmost cell and covers columns 2 to 4, so the hard block is
// under its middle cell. One blocked cell is enough: the whole block passes row 2 and lands in row
// 1, never split.
TEST_F(TurnAdvanceTest, AWideBlockDropsPastAHardBlockUnderAnyOfItsCells) {
    StartStage();
    Place(3, 2, BlockKind::HardNormal);
    BlockStatus* wide = Place(2, 3, BlockKind::Wide13, 12);
    Scene().DownBlock();
    EXPECT_EQ(wide->cell, Cell(2, 1));
}

TEST_F(TurnAdvanceTest, ACrowdedColumnPushesItsBottomBlockOutAsAScoredBreak) {
    StartStage();
    // Hit points encode the starting row: 10 in row 0 up to 15 in row 5. After the advance row y
    // must hold 11 + y, which proves that the order was kept and that the one with 10 left.
    for (int y = 0; y <= 5; ++y) Place(4, y, BlockKind::Normal, 10 + y);
    Scene().DownBlock();
    for (int y = 0; y <= 4; ++y) EXPECT_EQ(Record(4, y)->hp, 11 + y) << y;
    EXPECT_EQ(BlockCount(), 5);
    // The 10 is the score of one break, not the block's hit points: the next test pushes out a
    // block with 3 and also expects 10.
    EXPECT_EQ(Scene().GetScoreState().Score(), 10);
    EXPECT_EQ(ScoreTexts(), std::vector<std::string>{"10"});
    RunFrames(kFollowUpFrames);
    EXPECT_TRUE(ContinueOffered());
}

// The hard block holds (5, 0), so the next free cell for the block above would lie below the
// board. It leaves as a scored break while the hard block stays in row 0.
TEST_F(TurnAdvanceTest, ABlockAboveAHardBlockInTheBottomRowFallsOutPastIt) {
    StartStage();
    Place(5, 0, BlockKind::HardNormal);
    Place(5, 1, BlockKind::Normal, 3);
    Scene().DownBlock();
    EXPECT_NE(Record(5, 0), nullptr);
    EXPECT_EQ(Record(5, 0)->kind, BlockKind::HardNormal);
    EXPECT_EQ(BlockCount(), 1);
    EXPECT_EQ(Scene().GetScoreState().Score(), 10);
}

// Damage still pending when the board advances (the drop item ends a shot right after a world
// step), and a bomb that leaves the board at the bottom, both break blocks whose records have
// already taken their new rows: those blocks must go, not linger with no hit points left.
TEST_F(TurnAdvanceTest, BlocksBrokenDuringTheAdvanceLeaveTheBoard) {
    struct Case {
        const char* name;
        bool bombLeaves;
    };
    for (const Case& c : {Case{"pending damage", false}, Case{"bomb leaving the board", true}}) {
        SCOPED_TRACE(c.name);
        StartStage();
        // These two stand away from the damage in both cases. They are the ones that must survive,
        // each one row lower.
        Place(4, 5, BlockKind::Normal, 3);
        Place(9, 7, BlockKind::Normal, 6);
        Place(5, 1, BlockKind::Normal, 8);
        if (c.bombLeaves) {
            // The bomb is pushed out of row 0 by the block above it. Its blast must break the
            // blocks that have just arrived in (4, 0) and (5, 0).
            Place(4, 0, BlockKind::Bomb33, 5);
            Place(4, 1, BlockKind::Normal, 2);
        } else {
            Place(6, 3, BlockKind::Normal, 2);
            // The hits equal the hit points, 8 and 2, and are not resolved first, so the damage is
            // still pending when DownBlock starts.
            Hit(5, 1, 8);
            Hit(6, 3, 2);
        }
        Scene().DownBlock();
        // Walks the layer's children instead of asking for cells, so a leftover node is found
        // wherever its record says it is. Children without a block record are skipped.
        for (const auto& child : Scene().GetLayers().blockLayer->getChildren()) {
            if (const BlockStatus* block = GameScene::GetBlockStatus(child.get())) {
                EXPECT_GT(block->hp, 0) << "a used-up block stayed at " << block->cell.column << "," << block->cell.row;
            }
        }
        EXPECT_EQ(BlockCount(), 2);
        EXPECT_NE(Scene().GetBlock(Cell(4, 4)), nullptr);
        EXPECT_NE(Scene().GetBlock(Cell(9, 6)), nullptr);
    }
}

TEST_F(TurnAdvanceTest, TouchedItemsAndItemsReachingTheBottomAreRemovedWithoutScore) {
    StartStage();
    BlockStatus* touchedLine = Place(2, 6, BlockKind::DamageWidth);
    touchedLine->used = true;
    BlockStatus* touchedSpread = Place(6, 6, BlockKind::Spread);
    touchedSpread->used = true;
    Place(4, 1, BlockKind::AddBall2);
    Place(8, 1, BlockKind::Warp02);
    BlockStatus* untouched = Place(10, 6, BlockKind::DamageCross);
    Place(0, 12, BlockKind::Normal, 1);

    Scene().DownBlock();
    // Six were placed and four go: two marked as used, two that would enter the bottom row. The
    // untouched cross and the normal block remain.
    EXPECT_EQ(BlockCount(), 2);
    EXPECT_EQ(untouched->cell, Cell(10, 5));
    EXPECT_EQ(Scene().GetScoreState().Score(), 0);
    EXPECT_EQ(Scene().GetScoreState().Combo(), 0);
    // Debris shows that the removal is still visible to the player, although neither score nor
    // combo counts it as a break.
    EXPECT_GT(DebrisCount(), 0);
    EXPECT_EQ(Scene().GetShotState().ExtraBallCount(), 0);  // an add-ball block no ball touched gives nothing
    EXPECT_TRUE(EffectsTagged(11).empty());
}

TEST_F(TurnAdvanceTest, ARegeneratingBlockGrowsByOneEachAdvance) {
    StartStage();
    BlockStatus* regen = Place(3, 9, BlockKind::Regen, 5);
    BlockStatus* normal = Place(4, 9, BlockKind::Normal, 5);
    Scene().DownBlock();
    EXPECT_EQ(regen->hp, 6);
    EXPECT_EQ(normal->hp, 5);
    EXPECT_EQ(regen->cell, Cell(3, 8));
}

TEST_F(TurnAdvanceTest, InVersusBreakableBlocksStopAboveTheBottomRow) {
    StartStage({}, game_testing::kEmptyRows, 40, GameMode::Multi);
    // Starts from a bare board, so the blocks placed below are the only ones that can stop each
    // other.
    Scene().ClearBlockList();
    // Nothing is under this block, yet it keeps row 1: in versus the bottom row is closed to
    // breakable blocks, which makes row 1 their floor.
    BlockStatus* low = Place(0, 1, BlockKind::Normal, 2);
    // Placed top first: the advance must still settle the column from the bottom up.
    std::vector<BlockStatus*> stack(4);
    for (int y = 3; y >= 1; --y) stack[y] = Place(3, y, BlockKind::Normal, 2);
    Place(3, 4, BlockKind::HardNormal);
    // Its way past the hard block leads to (3, 3), but the stack below rests on row 1 and does not
    // move, so this block has to stay too.
    BlockStatus* aboveHard = Place(3, 5, BlockKind::Normal, 2);
    Place(5, 1, BlockKind::Normal, 2);
    BlockStatus* wide = Place(4, 2, BlockKind::Wide13, 6);  // rests on the block at (5, 1)
    Place(9, 1, BlockKind::DamageHeight);

    Scene().DownBlock();
    EXPECT_EQ(low->cell, Cell(0, 1));
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(stack[y]->cell, Cell(3, y));
    EXPECT_EQ(aboveHard->cell, Cell(3, 5));  // the cell past the hard block is still taken
    EXPECT_EQ(wide->cell, Cell(4, 2));
    EXPECT_EQ(Record(9, 0), nullptr);  // items still leave at the bottom
}

TEST_F(TurnAdvanceTest, AQueuedWideBlockWaitsForItsTopRowCellsWhileOtherColumnsFeed) {
    const int wide = BlockCode(BlockKind::Wide12, 3);
    // Map row 1 stands in board row 13, so map row 0 has no cell yet and waits in the queues. The
    // wide block needs both (3, 13) and (4, 13).
    StartStage({{0, 3, wide},
                {0, 5, BlockCode(BlockKind::Normal, 7)},
                {1, 4, BlockCode(BlockKind::Rotation1Normal, 5)},
                {1, 7, BlockCode(BlockKind::Normal, 2)}},
               14);
    ASSERT_EQ(Queues()[3].size(), 1u);
    BlockStatus* moving = Record(7, 13);
    ASSERT_NE(moving, nullptr);

    Scene().DownBlock();
    EXPECT_EQ(moving->cell, Cell(7, 12));
    EXPECT_EQ(Record(3, 13), nullptr);
    // The wide block stays queued, not dropped or cut, while column 5 feeds its own entry in the
    // same advance.
    EXPECT_EQ(Queues()[3].size(), 1u);  // the spinning block holds (4, 13)
    ASSERT_NE(Record(5, 13), nullptr);
    EXPECT_EQ(Record(5, 13)->hp, 7);
    EXPECT_TRUE(Queues()[5].empty());
    EXPECT_TRUE(Queues()[0].empty());  // an empty entry is consumed
}

TEST_F(TurnAdvanceTest, InClassicTheScoreIsTheLevelAndTheNextGeneratedRowEnters) {
    StartStage({}, game_testing::kEmptyRows, 40, GameMode::Classic);
    // Counted before the advance, because afterwards the board holds two generated rows.
    const int firstRowBlocks = BlockCount();
    Scene().DownBlock();
    EXPECT_EQ(Scene().GetScoreState().Score(), 1);

    int addBalls = 0, entered = 0;
    for (const board::Cell& cell : Scene().GetBlockList({})) {
        const BlockStatus* block = Record(cell.column, cell.row);
        // Row 12 holds the first generated row, moved down by one. Only row 13 is new and is
        // checked for its single add-ball block and for hit points.
        if (cell.row == 12) continue;
        ASSERT_EQ(cell.row, 13);
        ++entered;
        if (block->kind == BlockKind::AddBall1)
            ++addBalls;
        else
            EXPECT_EQ(block->hp, 2);  // the second generated row
    }
    EXPECT_EQ(addBalls, 1);
    EXPECT_EQ(BlockCount(), firstRowBlocks + entered);
    RunFrames(kFollowUpFrames);
    // Both rows stand far above the bottom, a position that earns a bonus in a stage game.
    EXPECT_EQ(Scene().GetShotState().BonusBalls(), 0);  // no ball bonus in classic
}

TEST_F(TurnAdvanceTest, TheAdvanceAfterTheLastBreakClearsTheStage) {
    StartStage();
    Place(2, 6, BlockKind::Normal, 1);
    // Resolve turns the hit into a real break before the advance, so DownBlock starts with an
    // empty board.
    Hit(2, 6, 1);
    Resolve();
    Scene().DownBlock();
    EXPECT_FALSE(Scene().GetScoreState().HasEnded());
    RunFrames(kFollowUpFrames);
    EXPECT_TRUE(Scene().GetScoreState().HasEnded());
}

TEST_F(TurnAdvanceTest, QueuedRowsKeepTheStageGoing) {
    // With 15 map rows two are queued. Row 1, which is empty, enters first and the block in row 0
    // still waits. The board is empty at the follow-up, and only the queue keeps the stage from
    // being cleared.
    StartStage({{0, 6, BlockCode(BlockKind::Normal, 1)}}, 15);
    Scene().DownBlock();  // the first queued row is empty, the second still waits
    RunFrames(kFollowUpFrames);
    EXPECT_FALSE(Scene().GetScoreState().HasEnded());
}

// Each bonus brings another advance with its own follow-up, so one DownBlock call starts a chain.
// The follow-ups find the block in rows 11, 10 and 9 and give 4 balls each, 12 in all. The next
// one finds it in row 8 and stops the chain.
TEST_F(TurnAdvanceTest, ABoardFarFromTheBottomEarnsBallBonusesUntilABlockIsLow) {
    WriteAnimation("ball_bonus", {{"ball_bonus", 1.f}});
    StartStage();
    BlockStatus* block = Place(6, 12, BlockKind::Normal, 5);
    Scene().DownBlock();
    EXPECT_EQ(block->cell, Cell(6, 11));
    RunFrames(kFollowUpFrames);
    EXPECT_EQ(Scene().GetShotState().BonusBalls(), 4);  // a tenth of the 40 balls
    EXPECT_EQ(block->cell, Cell(6, 10));
    const std::vector<engine::Node*> bonus = EffectsTagged(16);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0]->getPosition(), Scene().GetHud().launcherBall->getPosition() + engine::Vec2(0.f, 450.f));
    EXPECT_EQ(AnimationsTagged(16), std::vector<std::string>{"ball_bonus"});

    RunFrames(kFollowUpFrames);
    EXPECT_EQ(Scene().GetShotState().BonusBalls(), 8);
    EXPECT_EQ(block->cell, Cell(6, 9));
    // Leaves time for more than the one advance still expected, so a bonus wrongly given at row 8
    // would show up here.
    RunFrames(3 * kFollowUpFrames);
    EXPECT_EQ(block->cell, Cell(6, 8));  // row 8 is low enough: no further bonus
    EXPECT_EQ(Scene().GetShotState().BonusBalls(), 12);
    EXPECT_FALSE(ContinueOffered());
}

TEST_F(TurnAdvanceTest, TheSceneWaitsForTheFollowUpBeforeTheNextShot) {
    StartStage();
    // Low enough to earn no bonus. A bonus would start another advance, and its effects would
    // still be running at the last check.
    Place(6, 5, BlockKind::Normal, 5);
    Scene().DownBlock();
    EXPECT_EQ(EffectsTagged(10).size(), 1u);
    RunFrames(9);  // the slide is over after 0.14 s
    EXPECT_TRUE(EffectsTagged(10).empty());
    EXPECT_EQ(EffectsTagged(engine::Node::INVALID_TAG).size(), 1u);  // the follow-up is still due
    RunFrames(kFollowUpFrames - 9);
    EXPECT_TRUE(EffectsTagged(engine::Node::INVALID_TAG).empty());
}

TEST_F(TurnAdvanceTest, InHundredBallsTheFirstShotEndsTheGameWithoutMovingBlocks) {
    StartStage({{5, 2, BlockCode(BlockKind::Normal, 3)}}, game_testing::kEmptyRows, 100, GameMode::HundredBall);
    // Map row 5 counts from the top and is board row 8 here. The same cell after DownBlock proves
    // that the board was not advanced.
    BlockStatus* block = Record(2, 8);
    ASSERT_NE(block, nullptr);
    Scene().DownBlock();
    // Checked without running a frame: in this mode the end does not wait for a follow-up.
    EXPECT_TRUE(Scene().GetScoreState().HasEnded());
    EXPECT_EQ(block->cell, Cell(2, 8));
}

}  // namespace
