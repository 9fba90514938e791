// Stage set-up from small map files: where the map's rows land, the column queues, hit-point
// scaling, cell claims, the hard blocks, the per-mode launcher, texts, counters and reports.

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "bridge/HostRequestId.h"
#include "engine/base/Log.h"

namespace {

using game_testing::Cell;
using game_testing::MapCell;
using game_testing::MapRows;

// The map code of a normal block with one hit point, equal to BlockCode(BlockKind::Normal, 1).
constexpr int kNormal1 = 10001;

// Writes small map files, runs the real set-up on them and reads the outcome from the scene's
// state objects. Map cells are given as row, column and code, with row 0 at the top of the file,
// while board cells are column and row counted from the bottom.
class SetupStageTest : public game_testing::GameSceneFixture {
protected:
    GameScene& SetUpStage(int number, int ballCount, const std::vector<int>& codes, int hardBlockIndex = 0) {
        // The map must be on disk before RunScene, which loads it during set-up.
        WriteStageMap(number, ballCount, codes, hardBlockIndex);
        return RunScene(GameMode::Stage, number);
    }
    const ColumnQueues& Queues() { return Scene().GetStageState().Queues(); }
    int BlockCount() { return static_cast<int>(Scene().GetBlockList({}).size()); }
    // Returns -1 for an empty cell, because 0 is a real value: hard blocks have 0 hit points.
    int HpAt(int x, int y) { return StatusAt(x, y) ? StatusAt(x, y)->hp : -1; }
};

TEST_F(SetupStageTest, AThirteenRowMapFillsBoardRowsOneToThirteenBottomRowFirst) {
    std::vector<MapCell> cells;
    // The hit points name the map row: map row r holds r + 1 and lands on board row 13 - r, so
    // board row y must show 14 - y.
    for (int row = 0; row < 13; ++row) cells.push_back({row, 0, BlockCode(BlockKind::Normal, row + 1)});
    SetUpStage(4, 37, MapRows(13, cells));

    EXPECT_EQ(HpAt(0, 1), 13);  // the file's last row
    EXPECT_EQ(HpAt(0, 13), 1);  // the file's first row
    for (int y = 1; y <= 13; ++y) EXPECT_EQ(HpAt(0, y), 14 - y) << y;
    // Board row 0 stays free; the map starts one row above it.
    EXPECT_EQ(Scene().GetBlock(Cell(0, 0)), nullptr);
    for (const auto& queue : Queues()) EXPECT_TRUE(queue.empty());
    EXPECT_EQ(Scene().GetShotState().BallCount(), 37);
}

TEST_F(SetupStageTest, RowsAboveTheBoardWaitInTheColumnQueuesNextRowFirst) {
    std::vector<MapCell> cells;
    for (int row = 0; row < 16; ++row) cells.push_back({row, 2, BlockCode(BlockKind::Normal, row + 1)});
    SetUpStage(5, 10, MapRows(16, cells));

    // Map rows 15 down to 3 fill the board, so row 1 has 16 hit points and row 13 has 4. Map rows
    // 2, 1 and 0 are left over and queue in that order.
    EXPECT_EQ(HpAt(2, 1), 16);
    EXPECT_EQ(HpAt(2, 13), 4);
    EXPECT_EQ(Queues()[2], (std::deque<int32_t>{10003, 10002, 10001}));
    // Empty map cells are queued as 0, which keeps the columns in step with each other.
    EXPECT_EQ(Queues()[0], (std::deque<int32_t>{0, 0, 0}));
}

TEST_F(SetupStageTest, MapHitPointsAreScaledByKindAndCapped) {
    // The wide kinds here multiply by twice their width: 700 x 4 = 2800 for two cells and 10 x 6 =
    // 60 for three. NormalDouble doubles, so 5000 would be 10000 and is cut to the cap of 9999.
    // The columns leave room for each block's width, so none is dropped for overlapping.
    const struct {
        int column;
        BlockKind kind;
        int mapHp;
        int expectedHp;
    } cases[] = {
        {0, BlockKind::Wide12, 700, 2800},      {3, BlockKind::Big22, 1300, 9999}, {6, BlockKind::NormalDouble, 5000, 9999},
        {7, BlockKind::Wide13, 10, 60},         {10, BlockKind::NormalDouble, 7, 14}, {11, BlockKind::Normal, 77, 77},
        {12, BlockKind::Regen, 5, 5},
    };
    std::vector<MapCell> cells;
    for (const auto& c : cases) cells.push_back({0, c.column, BlockCode(c.kind, c.mapHp)});
    SetUpStage(6, 10, MapRows(1, cells));
    for (const auto& c : cases) {
        ASSERT_NE(StatusAt(c.column, 1), nullptr) << c.column;
        EXPECT_EQ(StatusAt(c.column, 1)->kind, c.kind);
        EXPECT_EQ(StatusAt(c.column, 1)->hp, c.expectedHp) << KindNumber(c.kind);
    }

    // Needs a map of its own, since seven cells do not fit beside the blocks above. Seven cells
    // multiply by 14: 5 x 14 = 70.
    WriteStageMap(7, 10, MapRows(1, {{0, 2, BlockCode(BlockKind::Wide17, 5)}}));
    RunScene(GameMode::Stage, 7);
    EXPECT_EQ(HpAt(2, 1), 70);
}

TEST_F(SetupStageTest, AMultiCellBlockThatSticksOutOfTheBoardIsDropped) {
    // The board's last column is 12, and a three-cell block at column 11 would reach column 13.
    SetUpStage(8, 10, MapRows(1, {{0, 11, BlockCode(BlockKind::Wide13, 3)}, {0, 12, kNormal1}}));
    EXPECT_EQ(Scene().GetBlock(Cell(11, 1)), nullptr);
    // The dropped block claims no cells, so the entry at column 12, which it would have covered,
    // is still placed.
    ASSERT_NE(StatusAt(12, 1), nullptr);
    EXPECT_EQ(StatusAt(12, 1)->kind, BlockKind::Normal);
}

TEST_F(SetupStageTest, AMultiCellBlockClaimsTheCellsItCoversAndLaterEntriesThereAreDropped) {
    // Four map rows: map row 1 is queue entry 2 (board row 3), map row 0 entry 3 (board row 4).
    SetUpStage(9, 10,
               MapRows(4, {{1, 4, BlockCode(BlockKind::Big22, 2)},
                           {0, 5, kNormal1},
                           {0, 4, kNormal1},
                           {3, 0, BlockCode(BlockKind::Wide12, 2)},
                           {3, 1, kNormal1},
                           {3, 2, kNormal1}}));
    // Rows are placed from the bottom up, so the 2 x 2 block at (4, 3) takes columns 4 and 5 of
    // rows 3 and 4 before the entries of row 4 are reached.
    ASSERT_NE(StatusAt(4, 3), nullptr);
    EXPECT_EQ(StatusAt(4, 3)->kind, BlockKind::Big22);
    EXPECT_EQ(Scene().GetBlock(Cell(5, 4)), nullptr);
    EXPECT_EQ(Scene().GetBlock(Cell(4, 4)), nullptr);
    // The 1 x 2 block at (0, 1) covers this cell, but not (2, 1) next to it.
    EXPECT_EQ(Scene().GetBlock(Cell(1, 1)), nullptr);
    EXPECT_NE(Scene().GetBlock(Cell(2, 1)), nullptr);
    // The 2 x 2 block, the 1 x 2 block and the normal block at (2, 1) remain out of six entries.
    EXPECT_EQ(BlockCount(), 3);
}

TEST_F(SetupStageTest, ACoveredQueueEntryAboveTheBoardBecomesAnEmptyEntry) {
    // A 2 x 2 block entering last in rows 13 and 14 covers the next entry of its column and the next column.
    SetUpStage(10, 10, MapRows(14, {{1, 3, BlockCode(BlockKind::Big22, 1)}, {0, 3, kNormal1}, {0, 4, kNormal1}, {0, 5, kNormal1}}));
    EXPECT_EQ(StatusAt(3, 13)->kind, BlockKind::Big22);
    // The covered entry is overwritten with 0 rather than removed; a shorter queue would let later
    // entries of this column enter a row too early.
    EXPECT_EQ(Queues()[3], std::deque<int32_t>{0});
    EXPECT_EQ(Queues()[4], std::deque<int32_t>{0});
    // Column 5 lies outside the 2 x 2 block, so its entry is untouched.
    EXPECT_EQ(Queues()[5], std::deque<int32_t>{kNormal1});
}

TEST_F(SetupStageTest, HardBlocksComeFirstAndOnlyHardSquaresInsideTheBoardAreOutlined) {
    // Two layouts of row, column and code entries. The index 1 passed to SetUpStage picks the
    // second, as layouts count from 0.
    WriteHardBlockList({{{1, 1, 300}}, {{6, 4, 300}, {14, 8, 300}, {2, 0, 301}}});
    // Map row 7 of 13 is board row 6, where the hard square stands.
    SetUpStage(11, 10, MapRows(13, {{7, 4, BlockCode(BlockKind::Normal, 9)}, {7, 5, BlockCode(BlockKind::Normal, 9)}}), 1);

    // The map also has a normal block for this cell. The hard block is there first, so the map
    // entry is dropped, while its neighbour at (5, 6) is placed.
    EXPECT_EQ(StatusAt(4, 6)->kind, BlockKind::HardNormal);
    EXPECT_EQ(StatusAt(4, 6)->hp, 0);
    EXPECT_EQ(StatusAt(8, 14)->kind, BlockKind::HardNormal);
    EXPECT_EQ(StatusAt(0, 2)->kind, BlockKind::HardTriangle1);
    EXPECT_EQ(StatusAt(5, 6)->kind, BlockKind::Normal);
    EXPECT_EQ(Scene().GetBlock(Cell(1, 1)), nullptr);  // another layout
    // Only the square at (4, 6) is outlined: its four corners.
    EXPECT_EQ(Scene().GetLayers().hardFrameLayer->getChildrenCount(), 4u);
}

TEST_F(SetupStageTest, AMissingHardBlockLayoutIsLoggedAndPlacesNone) {
    WriteHardBlockList({{{1, 1, 300}}});
    // The list holds only layout 0, so index 5 finds nothing; the map's own block is still placed.
    SetUpStage(12, 10, MapRows(1, {{0, 0, kNormal1}}), 5);
    EXPECT_EQ(BlockCount(), 1);
    EXPECT_TRUE(engine::Log::contains("no hard-block layout 5"));
}

TEST_F(SetupStageTest, CountersLauncherAndReportsOfAStageGame) {
    MainManager::GetInstance()->GetUser()->stageAccessCount = 4;
    // The manager is a singleton that outlives the scene, so the counter is compared with its
    // value before the run, not with a fixed number.
    const int adsBefore = MainManager::GetInstance()->GetAdsCounter();
    const std::vector<int> codes = MapRows(2, {{0, 0, kNormal1},
                                               {0, 1, BlockCode(BlockKind::BombWidth, 3)},
                                               {0, 2, BlockCode(BlockKind::AddBall1, 0)},
                                               {1, 0, BlockCode(BlockKind::Wide12, 2)},
                                               {1, 1, kNormal1},  // dropped, but still counted
                                               {1, 5, BlockCode(BlockKind::HardNormal, 0)}});
    GameScene& scene = SetUpStage(13, 42, codes);
    // Counts map entries, not placed blocks: the normal block, the bomb, the 1 x 2 block and the
    // dropped normal block make 4. The add-ball and hard entries are left out.
    EXPECT_EQ(scene.GetVersusState().VersusBlockTotal(), 4);
    EXPECT_EQ(scene.GetStageState().RemainingBlockCount(), 4);
    EXPECT_EQ(scene.GetVersusState().OpponentRemainingBlockCount(), 4);
    EXPECT_EQ(scene.GetShotState().BallCount(), 42);
    EXPECT_EQ(scene.GetScoreState().Score(), 0);
    EXPECT_EQ(scene.GetItemState().FreeDropsLeft(), 1);
    // The bomb's 3 hit points are higher but do not count towards this maximum.
    EXPECT_EQ(scene.GetStageState().MaxNormalHp(), 2);  // the 1 x 2 block's 8 hit points stand for 2
    EXPECT_EQ(scene.GetShotState().TimeScale(), 1.f);
    EXPECT_EQ(scene.GetVersusState().RemainingVersusTime(), 150.f);
    EXPECT_EQ(scene.GetVersusState().VersusReportTick(), 1.f);
    EXPECT_FALSE(scene.GetPhaseState().Started());
    EXPECT_FALSE(scene.GetPhaseState().Ready());

    const int r = MainManager::GetInstance()->GetBallDoubleRadius(-1) / 2;
    // The launcher starts midway between the walls at x 9 and 711, with the ball's lower edge one
    // pixel above the floor at y 181.
    EXPECT_EQ(scene.GetAimState().LaunchPoint(), engine::Vec2(360.f, 181.f + r + 1));
    EXPECT_EQ(scene.GetAimState().NextLaunchPoint(), scene.GetAimState().LaunchPoint());

    EXPECT_EQ(scene.GetStageState().Mode(), GameMode::Stage);
    EXPECT_EQ(scene.GetStageState().StageNumber(), 13);
    EXPECT_EQ(Host().Count(kRequestShowBarAd), 1);
    EXPECT_EQ(MainManager::GetInstance()->GetUser()->stageAccessCount, 5);
    // Stage games advance the counter by step 0; the hundred-balls and versus games below use step
    // 2.
    EXPECT_EQ(MainManager::GetInstance()->GetAdsCounter(), adsBefore + MetaInfo::GetInstance()->adsPointSteps[0]);
}

TEST_F(SetupStageTest, TheStarBaseScoreIsMeasuredOnTheSetUpBoard) {
    // 20 breakable blocks in 10 rows, nothing queued: groups 11, then nine of 1.
    std::vector<MapCell> cells;
    for (int row = 0; row < 10; ++row) {
        cells.push_back({row, 0, kNormal1});
        cells.push_back({row, 6, BlockCode(BlockKind::Bomb33, 1)});
    }
    SetUpStage(14, 10, MapRows(10, cells));
    // The first group scores 10 + 20 + ... + 110 = 660 and the nine single breaks 10 each, so 660
    // + 90 = 750.
    EXPECT_EQ(Scene().GetScoreState().StarBaseScore(), 750);
}

TEST_F(SetupStageTest, AMissingMapLeavesAnEmptyBoardAndMarksTheStageUnplayable) {
    // No map was written for stage 99. Set-up must still finish, leaving the flag and the log line
    // as the only signs.
    RunScene(GameMode::Stage, 99);
    EXPECT_EQ(BlockCount(), 0);
    EXPECT_TRUE(Scene().GetStageState().MapUnplayable());
    EXPECT_TRUE(engine::Log::contains("SetStage: no playable map for mode 0 stage 99"));
}

TEST_F(SetupStageTest, AHundredBallsGamePlaysARandomMapFromARandomLaunchPoint) {
    // Each of the twenty maps must exist, as the game may draw any of them. The ball count 100 + n
    // identifies the file, which lets the test check that the reported stage is the map really
    // loaded.
    for (int n = 1; n <= 20; ++n) WriteHundredMap(n, 100 + n, MapRows(1, {{0, 0, kNormal1}}));
    const int adsBefore = MainManager::GetInstance()->GetAdsCounter();
    GameScene& scene = RunScene(GameMode::HundredBall, 0);

    const int stage = scene.GetStageState().StageNumber();
    EXPECT_GE(stage, 1);
    EXPECT_LE(stage, 20);
    EXPECT_EQ(scene.GetShotState().BallCount(), 100 + stage);
    const int r = MainManager::GetInstance()->GetBallDoubleRadius(-1) / 2;
    const float x = scene.GetAimState().LaunchPoint().x;
    // The launch point is random, so only its limits are checked: the ball must stay one pixel
    // clear of both walls.
    EXPECT_GE(x, 9.f + r + 1);
    EXPECT_LE(x, 711.f - r - 1);
    EXPECT_EQ(MainManager::GetInstance()->GetAdsCounter(), adsBefore + MetaInfo::GetInstance()->adsPointSteps[2]);
    EXPECT_EQ(Host().Count(kRequestShowBarAd), 1);
}

TEST_F(SetupStageTest, AClassicGameStartsWithOneGeneratedRowAtTheTop) {
    GameScene& scene = RunScene(GameMode::Classic, 0);
    const std::vector<board::Cell> blocks = scene.GetBlockList({});
    // At least 3 normal blocks plus the add-ball block give the lower bound of 4; the exact number
    // is random.
    EXPECT_GE(blocks.size(), 4u);  // 3 to 6 normal blocks and one add-ball block
    int addBalls = 0;
    for (const board::Cell& cell : blocks) {
        EXPECT_EQ(cell.row, 13);
        const BlockStatus* block = StatusAt(cell.column, 13);
        if (block->kind == BlockKind::AddBall1) {
            ++addBalls;
        } else {
            EXPECT_EQ(block->hp, 1);
        }
    }
    EXPECT_EQ(addBalls, 1);
    // The row is generated, not read from a map, so nothing waits above the board.
    for (const auto& queue : scene.GetStageState().Queues()) EXPECT_TRUE(queue.empty());
    EXPECT_EQ(scene.GetVersusState().VersusBlockTotal(), 0);
    EXPECT_EQ(scene.GetShotState().BallCount(), 1);
}

TEST_F(SetupStageTest, VersusSplitsTheMatchTextReadsTheGhostAndShowsNoBanner) {
    WriteStageMap(57, 30, MapRows(1, {{0, 0, kNormal1}}));
    // The opponent's ghost list is a separate file matched by stage number, so it is written for
    // 57 like the map.
    WriteData("mapData_G57.txt", "{\"ghostList\":[5,4,3]}");
    const int adsBefore = MainManager::GetInstance()->GetAdsCounter();
    GameScene& scene = RunScene(GameMode::Multi, 57, "kr|Alice|jp|Bob", 7);

    EXPECT_EQ(scene.GetVersusState().MatchText(), "kr|Alice|jp|Bob");
    EXPECT_EQ(scene.GetVersusState().VersusTexts(), (std::vector<std::string>{"kr", "Alice", "jp", "Bob"}));
    EXPECT_EQ(scene.GetVersusState().OpponentBallSkin(), 7);
    EXPECT_EQ(scene.GetVersusState().OpponentGhostList(), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(scene.GetShotState().BallCount(), 30);
    EXPECT_EQ(Host().Count(kRequestShowBarAd), 0);
    // The counter advances although no banner is requested, so the two are independent.
    EXPECT_EQ(MainManager::GetInstance()->GetAdsCounter(), adsBefore + MetaInfo::GetInstance()->adsPointSteps[2]);
}

TEST_F(SetupStageTest, EmptyTextPiecesAreKeptAndAMissingOpponentSkinIsThePlayersOwn) {
    WriteStageMap(58, 30, MapRows(1, {}));
    // Set before the runs, because the opponent skin of -1 below falls back to this value.
    MainManager::GetInstance()->GetUser()->ballIndex = 3;
    const struct {
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {{"a||b", {"a", "", "b"}}, {"", {""}}, {"solo", {"solo"}}, {"|", {"", ""}}};
    for (const auto& c : cases) {
        GameScene& scene = RunScene(GameMode::Multi, 58, c.text, -1);
        EXPECT_EQ(scene.GetVersusState().VersusTexts(), c.pieces) << c.text;
        EXPECT_EQ(scene.GetVersusState().OpponentBallSkin(), 3);
    }
}

}  // namespace
