// The board as a plain value, without a scene: the codes it reads and writes, the blocks a
// request for cells reaches, the turn advance's order, and the clear, danger and star-count
// tests on codes.

#include <gtest/gtest.h>

#include <vector>

#include "game/Board.h"

namespace {

using board::Board;
using board::Cell;

// A board of the codes given per cell, in the order given (the block-list order).
Board BoardOf(std::initializer_list<std::pair<Cell, int32_t>> codes) {
    Board board;
    // Each code is split into its kind and hit points, the form in which the board holds a block.
    // The used flag is not set here, so a case with a used block has to call Add itself.
    for (const auto& [cell, code] : codes) board.Add({cell, KindOfCode(code), HpOfCode(code)});
    return board;
}

// The first code of a list is the queue's front, the next to enter the board. Columns not named
// keep an empty queue.
ColumnQueues QueuesOf(std::initializer_list<std::pair<int, std::vector<int32_t>>> columns) {
    ColumnQueues queues;
    for (const auto& [column, codes] : columns) queues[column].assign(codes.begin(), codes.end());
    return queues;
}

constexpr int32_t kNormal5 = BlockCode(BlockKind::Normal, 5);
constexpr int32_t kWide13 = BlockCode(BlockKind::Wide13, 30);
constexpr int32_t kBig22 = BlockCode(BlockKind::Big22, 40);
// Zero hit points do not make the cell empty, since the kind alone keeps the code above zero.
constexpr int32_t kHard = BlockCode(BlockKind::HardNormal, 0);
constexpr int32_t kAddBall = BlockCode(BlockKind::AddBall1, 1);
constexpr int32_t kBomb = BlockCode(BlockKind::BombCross, 3);

TEST(BoardTest, CodesGoInAndComeOutCellForCell) {
    // Codes are indexed by column first, then by row.
    BoardCodes codes{};
    codes[0][0] = kNormal5;
    codes[4][13] = kWide13;
    codes[12][14] = kHard;
    codes[7][3] = 9999;  // below one kind's worth: an empty cell
    const Board board = Board::FromCodes(codes);
    EXPECT_EQ(board.Blocks(), (std::vector<board::Block>{{{0, 0}, BlockKind::Normal, 5},
                                                          {{4, 13}, BlockKind::Wide13, 30},
                                                          {{12, 14}, BlockKind::HardNormal, 0}}));
    // The stray 9999 was read as an empty cell, and empty cells are written back as 0, so the
    // expected codes need that cell reset before the comparison.
    codes[7][3] = 0;
    EXPECT_EQ(board.Codes(), codes);
}

// Add accepts any cell and any hit points; the limits apply when the codes are written. Column 13
// and row -1 have no place in the code array, and -4 hit points become 0 while the block keeps its
// kind.
TEST(BoardTest, CodesStoreUsedUpHitPointsAsZeroAndLeaveOutBlocksOffTheGrid) {
    Board board;
    board.Add({{2, 3}, BlockKind::Normal, -4});
    board.Add({{13, 3}, BlockKind::Normal, 7});
    board.Add({{2, -1}, BlockKind::Normal, 7});
    BoardCodes expected{};
    expected[2][3] = BlockCode(BlockKind::Normal, 0);
    EXPECT_EQ(board.Codes(), expected);
}

// The result holds the requested cells themselves plus the origin of any multi-cell block lying
// over one of them. The 2 x 2 block at (5, 5) covers columns and rows 5 to 6, the wide one at (0,
// 2) covers columns 0 to 2.
TEST(BoardTest, ARequestReachesTheCellsAndTheMultiCellBlocksCoveringThem) {
    const Board board = BoardOf({{{5, 5}, kBig22}, {{0, 2}, kWide13}, {{9, 9}, kNormal5}});
    const struct {
        const char* name;
        std::vector<Cell> requested;
        std::vector<Cell> found;
    } cases[] = {
        {"a plain block's cell", {{9, 9}}, {{9, 9}}},
        {"an empty cell stays in the list", {{11, 1}}, {{11, 1}}},
        {"the upper right of a 2 x 2 block", {{6, 6}}, {{5, 5}, {6, 6}}},
        {"the far end of a wide block", {{2, 2}}, {{0, 2}, {2, 2}}},
        {"sorted by column, then row, each once", {{9, 9}, {6, 5}, {5, 6}, {5, 5}}, {{5, 5}, {5, 6}, {6, 5}, {9, 9}}},
        {"nothing asked, nothing found", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(board.BlockList(c.requested), c.found) << c.name;
}

std::vector<Cell> OriginsOf(const std::vector<board::Block>& blocks) {
    std::vector<Cell> origins;
    for (const board::Block& block : blocks) origins.push_back(block.origin);
    return origins;
}

// The order by row has to be stable: (8, 2) stays ahead of (0, 2) because it was added first,
// although its column is higher.
TEST(BoardTest, TheAdvanceVisitsTheBottomRowFirstAndARowInBlockListOrder) {
    const Board board = BoardOf({{{4, 6}, kNormal5}, {{8, 2}, kNormal5}, {{1, 6}, kHard}, {{0, 2}, kWide13}});
    EXPECT_EQ(board.Origins(), (std::vector<Cell>{{4, 6}, {8, 2}, {1, 6}, {0, 2}}));
    EXPECT_EQ(OriginsOf(board.AdvanceOrder()), (std::vector<Cell>{{8, 2}, {0, 2}, {4, 6}, {1, 6}}));
}

// A step holds the block's origin, whether it is removed, and the row it ends in. Lower blocks are
// planned first because a block can only drop into cells that no earlier one has claimed.
TEST(BoardTest, TheAdvanceDropsSettlesOrRemovesEachBlockBottomUp) {
    using board::AdvanceStep;
    Board used;
    // The last value marks the item as used, which makes it leave from row 5 instead of dropping.
    used.Add({{3, 5}, BlockKind::AddBall1, 1, true});
    used.Add({{3, 6}, BlockKind::Normal, 5});
    const struct {
        const char* name;
        Board board;
        bool versus;
        // The wide case depends on list order: the normal block goes first and claims (2, 4), one
        // of the three cells the wide block needs. In the fixed case the hard blocks keep rows 4
        // and 5, so the block from row 6 lands in row 3.
        std::vector<AdvanceStep> steps;
    } cases[] = {
        {"each drops one row",
         BoardOf({{{2, 5}, kNormal5}, {{7, 9}, kWide13}}),
         false,
         {{{2, 5}, false, 4}, {{7, 9}, false, 8}}},
        {"a wide block held by one settled cell stays",
         BoardOf({{{2, 5}, kNormal5}, {{0, 5}, kWide13}}),
         false,
         {{{2, 5}, false, 4}, {{0, 5}, false, 5}}},
        {"a block drops past a fixed one",
         BoardOf({{{2, 6}, kNormal5}, {{2, 5}, kHard}, {{2, 4}, kHard}}),
         false,
         {{{2, 4}, false, 4}, {{2, 5}, false, 5}, {{2, 6}, false, 3}}},
        {"a block on the bottom row is pushed off", BoardOf({{{2, 0}, kNormal5}}), false, {{{2, 0}, true, 0}}},
        {"an item reaching the bottom row leaves", BoardOf({{{2, 1}, kAddBall}}), false, {{{2, 1}, true, 0}}},
        {"a used item leaves and frees its cell", used, false, {{{3, 5}, true, 0}, {{3, 6}, false, 5}}},
        {"versus holds breakable blocks above the bottom row",
         BoardOf({{{2, 1}, kNormal5}}),
         true,
         {{{2, 1}, false, 1}}},
    };
    for (const auto& c : cases) {
        // Planning fills this set, so each case needs a fresh one or the cells of the case before
        // would hold its blocks back.
        board::SettledCells settled;
        EXPECT_EQ(board::PlanAdvance(c.board, c.versus, settled), c.steps) << c.name;
    }
}

TEST(BoardTest, TheTopRowTakesEachQueuesFrontUnlessACellItNeedsIsTaken) {
    using board::TopRowEntry;
    // The entry row is the second from the top, which leaves a row above it for the upper half of
    // a 2 x 2 block.
    const int top = kBoardRows - 2;
    const struct {
        const char* name;
        ColumnQueues queues;
        std::vector<std::pair<BlockKind, Cell>> settled;
        std::vector<TopRowEntry> entries;
        // The sizes tell a consumed entry from one held back: an empty entry leaves its queue
        // without placing a block, while a blocked entry stays at the front for a later turn.
        std::vector<size_t> queueSizes;  // of columns 0 to 3 afterwards
    } cases[] = {
        {"fronts enter, empty entries are consumed",
         QueuesOf({{0, {kNormal5, kBomb}}, {1, {0, kNormal5}}}),
         {},
         {{{0, top}, kNormal5}},
         {1, 1, 0, 0}},
        {"a taken cell holds its entry back",
         QueuesOf({{0, {kNormal5}}}),
         {{BlockKind::Normal, {0, top}}},
         {},
         {1, 0, 0, 0}},
        {"a wide entry needs every cell of its row",
         QueuesOf({{1, {kWide13}}}),
         {{BlockKind::Normal, {3, top}}},
         {},
         {0, 1, 0, 0}},
        {"a wide entry claims its cells before the next column",
         QueuesOf({{1, {kWide13}}, {2, {kNormal5}}}),
         {},
         {{{1, top}, kWide13}},
         {0, 0, 1, 0}},
        {"a 2 x 2 entry needs only its lower row",
         QueuesOf({{0, {kBig22}}}),
         {{BlockKind::Normal, {0, top + 1}}},
         {{{0, top}, kBig22}},
         {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        board::SettledCells settled;
        // Claims stand in for blocks that have already settled, so no board is needed.
        for (const auto& [kind, cell] : c.settled) settled.Claim(kind, {cell});
        // Entering takes codes off the queues, so it works on a copy of the constant case.
        ColumnQueues queues = c.queues;
        EXPECT_EQ(board::EnterTopRow(queues, settled), c.entries) << c.name;
        for (size_t column = 0; column < c.queueSizes.size(); ++column)
            EXPECT_EQ(queues[column].size(), c.queueSizes[column]) << c.name << ", column " << column;
    }
}

// Hard blocks and items do not hold up a clear, but a bomb does. A queue counts as run out only
// when it has no entries, so even a queued 0 prevents the clear.
TEST(BoardTest, AStageClearsWithNoBreakableBlockLeftAndEveryQueueRunOut) {
    const struct {
        const char* name;
        Board board;
        ColumnQueues queues;
        GameMode mode;
        bool cleared;
    } cases[] = {
        {"an empty board and queues", {}, {}, GameMode::Stage, true},
        {"only hard blocks and items left", BoardOf({{{3, 3}, kHard}, {{4, 4}, kAddBall}}), {}, GameMode::Stage, true},
        {"a bomb still stands", BoardOf({{{3, 3}, kBomb}}), {}, GameMode::Stage, false},
        {"one normal block left", BoardOf({{{3, 3}, kNormal5}}), {}, GameMode::Stage, false},
        {"a queued empty cell is a row to come", {}, QueuesOf({{6, {0}}}), GameMode::Stage, false},
        {"a hundred-balls board clears too", {}, {}, GameMode::HundredBall, true},
        {"classic games never clear", {}, {}, GameMode::Classic, false},
    };
    for (const auto& c : cases) EXPECT_EQ(board::IsCleared(c.board, c.queues, c.mode), c.cleared) << c.name;
}

// Only rows with breakable blocks count, and a loss at row 0 comes before any bonus, as the first
// case shows with its second block in row 9. The bonus needs the lowest such row above the limit
// of 8: row 12 earns it, row 8 does not.
TEST(BoardTest, TheBreakableRowsDecideTheFollowUpOfAnAdvance) {
    using board::FollowUp;
    const struct {
        const char* name;
        Board board;
        FollowUp expected;
    } cases[] = {
        {"a normal block on the bottom row loses", BoardOf({{{3, 0}, kNormal5}, {{3, 9}, kNormal5}}), FollowUp::Lost},
        {"a bomb on the bottom row loses", BoardOf({{{3, 0}, kBomb}}), FollowUp::Lost},
        {"a hard block on the bottom row does not", BoardOf({{{3, 0}, kHard}, {{3, 12}, kNormal5}}),
         FollowUp::BallBonus},
        {"an item on the bottom row does not", BoardOf({{{3, 0}, kAddBall}}), FollowUp::Nothing},
        {"a block at the low-row limit waits", BoardOf({{{3, 8}, kNormal5}}), FollowUp::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(board::FollowUpOf(false, c.board.BreakableRows(), 8, false), c.expected) << c.name;
}

// The row given is included, so rows 0 and 1 are searched. Unlike the test for a lost game, this
// one counts hard blocks too.
TEST(BoardTest, DangerComesFromAnyBlockButAnItemInTheLowRows) {
    const struct {
        const char* name;
        Board board;
        bool danger;
    } cases[] = {
        {"a normal block in row 1", BoardOf({{{3, 1}, kNormal5}}), true},
        {"a hard block in row 0", BoardOf({{{3, 0}, kHard}}), true},
        {"an item in row 0", BoardOf({{{3, 0}, kAddBall}}), false},
        {"a block in row 2", BoardOf({{{3, 2}, kNormal5}}), false},
        {"an empty board", {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.board.HasBlockUpToRow(1), c.danger) << c.name;
}

// A wide block counts once, however many cells it covers, and the hard block and the item are left
// out. Rows are counted once each: row 3 has two blocks, and queue place 0 is shared by columns 0
// and 4. Place 1 holds only an empty cell and an item, so it adds no row.
TEST(BoardTest, TheStarCountTakesTheBreakableBlocksAndTheirRowsOnTheBoardAndInTheQueues) {
    const Board board = BoardOf({{{0, 3}, kNormal5}, {{5, 3}, kBomb}, {{7, 6}, kWide13}, {{9, 9}, kHard}});
    const ColumnQueues queues = QueuesOf({{0, {kNormal5, 0, kNormal5}}, {4, {kNormal5, kAddBall}}});
    const scoring::BreakableCount count = board.CountBreakable(queues);
    EXPECT_EQ(count.onBoard, 3);
    EXPECT_EQ(count.queued, 3);
    EXPECT_EQ(count.rows, 4);  // board rows 3 and 6, queue places 0 and 2
}

// A 2 x 2 block's hit points are divided by 8 before the comparison, so 40 only ties with the
// normal block's 5, while 80 gives 10 and wins. Hard blocks are ignored whatever their hit points,
// and a board without a counted block gives 0.
TEST(BoardTest, TheLargestNormalHitPointsCountAMultiCellBlockByItsFactor) {
    EXPECT_EQ(Board{}.MaxNormalHp(), 0);
    EXPECT_EQ(BoardOf({{{0, 0}, kBig22}, {{4, 0}, kNormal5}}).MaxNormalHp(), 5);  // 40 / 8
    EXPECT_EQ(BoardOf({{{0, 0}, BlockCode(BlockKind::Big22, 80)}, {{4, 0}, kNormal5}}).MaxNormalHp(), 10);
    EXPECT_EQ(BoardOf({{{0, 0}, BlockCode(BlockKind::HardNormal, 50)}}).MaxNormalHp(), 0);
}

}  // namespace
