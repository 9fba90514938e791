// The stage's named changes, without a scene: a new game's counts, the damaged cells' walk order
// and the codes queued and entering the top row.

#include <gtest/gtest.h>

#include <vector>

#include "game/BlockKind.h"
#include "game/GameStageState.h"

namespace {

// Drives a bare GameStageState through its calls and reads each result back through its getters.
// No scene is started, and each test builds its own object, so nothing carries over between them.
// The column queues tie the calls together: QueueRow fills them, EnterTopRow takes their fronts
// and DealQueues replaces them. The damaged cells form a separate list with its own mark, sort and
// clear calls.
constexpr int kTopRow = kBoardRows - 2;  // where new blocks enter

TEST(GameStageStateTest, ANewGameStartsItsCountsOverButKeepsTheCodesUntilTheSetUpDealsThem) {
    GameStageState stage;
    stage.StartGame(GameMode::Multi, 60);
    stage.SetRemainingBlockCount(3);
    stage.SetMaxNormalHp(40);
    stage.MarkMapUnplayable();
    stage.QueueRow({BlockCode(BlockKind::Normal, 5)});

    // The second start differs from the first in mode and number, so a leftover would show. Only
    // the queued code in column 0 outlives it.
    stage.StartGame(GameMode::HundredBall, 7);
    stage.DrawMap(12);
    EXPECT_EQ(stage.Mode(), GameMode::HundredBall);
    EXPECT_EQ(stage.StageNumber(), 12);
    EXPECT_EQ(stage.RemainingBlockCount(), 0);
    EXPECT_EQ(stage.MaxNormalHp(), 0);
    EXPECT_FALSE(stage.MapUnplayable());
    EXPECT_EQ(stage.Queues()[0].size(), 1u);

    // Dealing an empty list is what empties the queues. Without a deal after a new game, old codes
    // could still enter the top row.
    stage.DealQueues({});
    EXPECT_TRUE(stage.Queues()[0].empty());
}

TEST(GameStageStateTest, DamagedCellsAreWalkedLowerRowsFirstEachRowInTheOrderItWasMarked) {
    GameStageState stage;
    // Cells are {column, row}. In row 3 column 2 is marked before column 1, so a sort that also
    // compared columns, or was not stable, would fail here.
    const std::vector<board::Cell> marked{{4, 9}, {2, 3}, {7, 9}, {1, 3}, {0, 5}};
    for (const board::Cell cell : marked) stage.MarkDamaged(cell);
    EXPECT_EQ(stage.DamagedCells(), marked);

    stage.SortDamagedByRow();
    const std::vector<board::Cell> walked{{2, 3}, {1, 3}, {0, 5}, {4, 9}, {7, 9}};
    EXPECT_EQ(stage.DamagedCells(), walked);
    stage.ClearDamaged();
    EXPECT_TRUE(stage.DamagedCells().empty());
}

TEST(GameStageStateTest, AQueuedRowFillsOneCodePerColumnAndItsFrontsEnterTheTopRow) {
    GameStageState stage;
    const int32_t normal = BlockCode(BlockKind::Normal, 5);
    std::vector<int32_t> row(kBoardColumns + 2, 0);  // a longer row's extra codes are dropped
    row[1] = normal;
    stage.QueueRow(row);
    for (int c = 0; c < kBoardColumns; ++c) EXPECT_EQ(stage.Queues()[c].size(), 1u) << "column " << c;

    board::SettledCells settled;
    const std::vector<board::TopRowEntry> entries = stage.EnterTopRow(settled);
    // The zero codes produce no entry, yet they are taken from their queues too, as the check on
    // every column below shows.
    const std::vector<board::TopRowEntry> expected{{{1, kTopRow}, normal}};
    EXPECT_EQ(entries, expected);
    for (int c = 0; c < kBoardColumns; ++c) EXPECT_TRUE(stage.Queues()[c].empty()) << "column " << c;
}

}  // namespace
