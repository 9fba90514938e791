// The star base score counted on the board and the column queues.

#include <gtest/gtest.h>

#include "GameSceneFixture.h"

namespace {

using game_testing::Cell;
using game_testing::MapCell;
using game_testing::MapRows;

class SetupStarScoreTest : public game_testing::GameSceneFixture {};

TEST_F(SetupStarScoreTest, QueuedBreakableEntriesCountAsRowsAboveTheBoard) {
    // Board: 4 blocks in rows 1 and 2. Queue of column 0: a bomb and a normal block; an
    // add-ball entry does not count. t = 6, g0 = int(4 * 0.55) = 2, left 4, 4 rows, step 2.
    std::vector<MapCell> cells{{14, 0, 10001}, {14, 1, 10001}, {13, 0, 10001}, {13, 1, 10001},
                               {1, 0, BlockCode(BlockKind::BombHeight, 1)}, {0, 0, 10001}, {0, 3, 2030000}};
    WriteStageMap(20, 10, MapRows(15, cells));
    GameScene& scene = RunScene(GameMode::Stage, 20);
    ASSERT_EQ(scene.GetStageState().Queues()[0].size(), 2u);
    EXPECT_EQ(scene.GetScoreState().StarBaseScore(), 30 + 30 + 30);
}

TEST_F(SetupStarScoreTest, ShareBelowOneBlockStillEndsWithGroupsOfOne) {
    // 15 blocks in 15 rows: g0 = 8, left 7, step 2 * 7 / 15 < 1, so seven more groups of 1.
    GameScene& scene = BuildScene();
    for (int y = 0; y < kBoardRows; ++y) ASSERT_TRUE(scene.SetBlock(Cell(0, y), 10001));
    EXPECT_EQ(scene.GetStarScore(), 360 + 7 * 10);
}

TEST_F(SetupStarScoreTest, ABoardWithoutBreakableBlocksScoresNothing) {
    GameScene& scene = BuildScene();
    ASSERT_TRUE(scene.SetBlock(Cell(3, 3), BlockCode(BlockKind::HardNormal, 0)));
    ASSERT_TRUE(scene.SetBlock(Cell(4, 3), BlockCode(BlockKind::DamageCross, 0)));
    EXPECT_EQ(scene.GetStarScore(), 0);
}

}  // namespace
