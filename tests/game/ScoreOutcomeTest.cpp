// Scores and outcome: the star base score of a board, the clear test, and the game end that
// stores stars, best scores, versus wins and the ghost file and grants the reward points.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameSceneFixture.h"
#include "bridge/HostRequestId.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace {

using game_testing::Cell;
using game_testing::MapCell;
using game_testing::MapRows;

// Plays short games without firing a ball and checks what scoring and the game end make of them. A
// test writes the maps it needs first, starts a scene with RunScene, breaks blocks directly
// through DeleteBlock and ends the game with a GameEnd action, then reads the scene's score state,
// the saved values in MainManager or the requests sent to the host. Only the first end of a scene
// counts, so another game needs another RunScene, while saved stars, scores and reward points
// carry over between the games of a test.
constexpr int kWon = 1;
constexpr int kLost = 0;

// Two normal blocks in each of the map's rows.
std::vector<int> TwoBlocksPerRow(int rows) {
    std::vector<MapCell> cells;
    for (int row = 0; row < rows; ++row) {
        cells.push_back({row, 0, 10001});
        cells.push_back({row, 1, 10001});
    }
    return MapRows(rows, cells);
}

class ScoreOutcomeTest : public game_testing::GameSceneFixture {
protected:
    // Breaks this many blocks in one shot: 10, 20, 30, ... points.
    void BreakBlocks(int count) {
        // The n-th break of a shot is worth 10 * n, so a shot with count breaks scores 5 * count *
        // (count + 1): 9 breaks give 450. The list is read anew each time because a deletion
        // changes it.
        for (int i = 0; i < count; ++i) {
            const std::vector<board::Cell> blocks = Scene().GetBlockList({});
            ASSERT_FALSE(blocks.empty());
            ASSERT_TRUE(Scene().DeleteBlock(blocks.front(), true));
        }
    }
    // Ending the turn makes the next break worth 10 points again.
    void EndShot() { Scene().RunGameAction(GameAction::TurnEnd, {}); }
    void EndGame(int result) { Scene().RunGameAction(GameAction::GameEnd, {result}); }

    static MainManager* Main() { return MainManager::GetInstance(); }
};

// ---- Star base score and clear test ----

TEST_F(ScoreOutcomeTest, TwentyBlocksInTenRowsGiveAStarBaseOf750) {
    // g0 = int(20 * 0.55) = 11, then nine groups of one: 660 + 9 * 10.
    WriteStageMap(1, 10, TwoBlocksPerRow(10));
    // Eleven breaks in one shot score 5 * 11 * 12 = 660; each of the nine single breaks adds 10.
    EXPECT_EQ(RunScene(GameMode::Stage, 1).GetScoreState().StarBaseScore(), 750);
}

TEST_F(ScoreOutcomeTest, OnlyBreakableBlocksKeepAStageFromBeingCleared) {
    // One row only, so no map row stays queued; queued cells would hold the clear back whatever
    // the board shows.
    WriteStageMap(1, 10, TwoBlocksPerRow(1));
    GameScene& scene = RunScene(GameMode::Stage, 1);
    const struct {
        int32_t code;
        bool cleared;
    } cases[] = {
        {0, true},
        {BlockCode(BlockKind::HardNormal, 0), true},
        {BlockCode(BlockKind::DamageCross, 0), true},
        {BlockCode(BlockKind::AddBall1, 0), true},
        {BlockCode(BlockKind::Rotation1Normal, 0), true},
        {BlockCode(BlockKind::Normal, 5), false},
        {BlockCode(BlockKind::Wide13, 5), false},
        {BlockCode(BlockKind::Bomb33, 1), false},
    };
    for (const auto& c : cases) {
        scene.ClearBlockList();
        if (c.code) {
            ASSERT_TRUE(scene.SetBlock(Cell(4, 4), c.code));
        }
        EXPECT_EQ(scene.CheckGameClear(), c.cleared) << "code " << c.code;
    }
}

TEST_F(ScoreOutcomeTest, QueuedEmptyCellsStillHoldTheClearBack) {
    // 15 map rows: the two top rows of the map stay queued although they hold nothing.
    WriteStageMap(1, 10, MapRows(15, {{14, 0, 10001}}));
    GameScene& scene = RunScene(GameMode::Stage, 1);
    // This empties the board but not the queues, so what is still queued is all that stops the
    // clear.
    scene.ClearBlockList();
    ASSERT_EQ(scene.GetStageState().Queues()[0].size(), 2u);
    EXPECT_FALSE(scene.CheckGameClear());
}

TEST_F(ScoreOutcomeTest, AClassicGameNeverClears) {
    GameScene& scene = RunScene(GameMode::Classic, 0);
    scene.ClearBlockList();
    ASSERT_TRUE(std::all_of(scene.GetStageState().Queues().begin(), scene.GetStageState().Queues().end(),
                            [](const auto& queue) { return queue.empty(); }));
    // An empty board with empty queues would clear a stage; the mode alone prevents it here.
    EXPECT_FALSE(scene.CheckGameClear());
}

// ---- Stars and reward points ----

TEST_F(ScoreOutcomeTest, AWonStageGetsTheStarsItsScoreReaches) {
    WriteStageMap(2, 10, TwoBlocksPerRow(10));  // star base 750: two stars from 450
    const struct {
        int breaks;
        int score;
        int stars;
    } cases[] = {{8, 360, 1}, {9, 450, 2}, {11, 660, 2}, {12, 780, 3}};
    // 450 is exactly 60 % of 750 and already earns the second star; 660 is still too low for the
    // third, 780 is enough.
    for (const auto& c : cases) {
        RunScene(GameMode::Stage, 2);
        BreakBlocks(c.breaks);
        ASSERT_EQ(Scene().GetScoreState().Score(), c.score);
        EndGame(kWon);
        EXPECT_EQ(Scene().GetScoreState().EarnedStars(), c.stars) << "score " << c.score;
        // Stars are stored under the stage number minus one.
        EXPECT_EQ(Main()->GetStar(1), c.stars) << "the table ascends, and the save keeps the best";
    }
}

TEST_F(ScoreOutcomeTest, TheFirstWinOfStageOneEarnsBothBonuses) {
    WriteStageMap(1, 10, TwoBlocksPerRow(10));
    RunScene(GameMode::Stage, 1);
    BreakBlocks(9);  // two stars
    EndGame(kWon);
    // The second win below adds only 2, as many as its stars, so 15 of these 17 points are paid
    // once.
    EXPECT_EQ(Main()->GetRewardPresentScore(), 10 + 5 + 2);
    // After the outcome and a 0 come the stage, its stars and the reward points before and after
    // this game.
    EXPECT_EQ(Scene().GetScoreState().ResultNumbers(), (std::vector<int>{kWon, 0, 1, 2, 0, 17}));
    EXPECT_NE(game_testing::ReadWholeFile(DataDir() + "userInfo.json").find("\"starList\":[2]"), std::string::npos);

    RunScene(GameMode::Stage, 1);
    BreakBlocks(9);
    EndGame(kWon);
    EXPECT_EQ(Main()->GetRewardPresentScore(), 17 + 2);
    EXPECT_EQ(Scene().GetScoreState().ResultNumbers(), (std::vector<int>{kWon, 0, 1, 2, 17, 19}));
}

TEST_F(ScoreOutcomeTest, ALostStageStoresNothing) {
    WriteStageMap(3, 10, TwoBlocksPerRow(10));
    RunScene(GameMode::Stage, 3);
    // Twelve breaks score 780, enough for three stars had the stage been won.
    BreakBlocks(12);
    EndGame(kLost);
    EXPECT_EQ(Main()->GetStar(2), 0);
    EXPECT_EQ(Main()->GetRewardPresentScore(), 0);
    EXPECT_EQ(Scene().GetScoreState().GameOutcome(), kLost);
    EXPECT_EQ(Scene().GetScoreState().ResultNumbers(), (std::vector<int>{kLost, 0, 3, 0, 0, 0}));
}

TEST_F(ScoreOutcomeTest, AClassicGameOffersItsLevelAsTheBestScore) {
    GameScene& scene = RunScene(GameMode::Classic, 0);
    for (int advance = 0; advance < 57; ++advance) scene.DownBlock();
    ASSERT_EQ(scene.GetScoreState().Score(), 57);
    Main()->SetScore(0, 40);
    EndGame(kLost);
    EXPECT_EQ(Main()->GetScore(0), 57);
    // The 5 points fit one per ten levels, rounded down: 57 / 10 = 5.
    EXPECT_EQ(Main()->GetRewardPresentScore(), 5);
    EXPECT_EQ(scene.GetScoreState().ResultNumbers(), (std::vector<int>{57, 0, 5}));

    // A worse classic game keeps the best score.
    GameScene& second = RunScene(GameMode::Classic, 0);
    second.DownBlock();
    EndGame(kLost);
    EXPECT_EQ(Main()->GetScore(0), 57);
}

TEST_F(ScoreOutcomeTest, AHundredBallsGameEarnsAPointPer2000) {
    std::vector<MapCell> cells;
    // 31 blocks fill two rows of 13 and five cells of a third, exactly enough for the 28 + 2 + 1
    // breaks below. Each random map gets the same blocks, so it does not matter which one the game
    // picks.
    for (int i = 0; i < 31; ++i) cells.push_back({i / 13, i % 13, 10001});
    for (int map = 1; map <= MetaInfo::GetInstance()->randomMapCount; ++map) WriteHundredMap(map, 100, MapRows(3, cells));
    RunScene(GameMode::HundredBall, 0);
    // 5 * 28 * 29 = 4060; the next shots start at 10 again and add 10 + 20, then 10.
    BreakBlocks(28);  // 4060
    EndShot();
    BreakBlocks(2);  // 4090
    EndShot();
    BreakBlocks(1);  // 4100
    ASSERT_EQ(Scene().GetScoreState().Score(), 4100);
    EndGame(kWon);
    EXPECT_EQ(Main()->GetRewardPresentScore(), 2);
    EXPECT_EQ(Scene().GetScoreState().ResultNumbers(), (std::vector<int>{4100, 0, 2}));
}

// ---- The game end ----

TEST_F(ScoreOutcomeTest, OnlyTheFirstGameEndCounts) {
    WriteStageMap(1, 10, TwoBlocksPerRow(10));
    GameScene& scene = RunScene(GameMode::Stage, 1);
    BreakBlocks(12);
    EndGame(kLost);
    // Had this second end counted, the 12 breaks would have stored three stars.
    EndGame(kWon);
    EXPECT_EQ(scene.GetScoreState().GameOutcome(), kLost);
    EXPECT_EQ(Main()->GetStar(0), 0);
    EXPECT_EQ(Main()->GetRewardPresentScore(), 0);
}

TEST_F(ScoreOutcomeTest, TheGameEndRestoresTheSpeedHidesTheBannerAndFreezesTheGame) {
    WriteStageMap(1, 10, TwoBlocksPerRow(10));
    GameScene& scene = RunScene(GameMode::Stage, 1);
    engine::Director::getInstance()->getScheduler()->setTimeScale(3.f);
    // Drops the requests sent during start-up, so the counts below belong to the game end alone.
    Host().Clear();
    EndGame(kWon);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.f);
    EXPECT_EQ(Host().Count(kRequestHideBarAd), 1);
    EXPECT_EQ(Host().Count(kRequestGameRemainBlock), 0) << "only versus games report to an opponent";
    EXPECT_TRUE(scene.GetScoreState().HasEnded());
    EXPECT_FALSE(scene.GetPauseState().PausedSchedulerTargets().empty());
}

TEST_F(ScoreOutcomeTest, AWonVersusGameCountsTheWinReportsAndEndsTheGhostWithZero) {
    WriteStageMap(60, 10, TwoBlocksPerRow(10));
    GameScene& scene = RunScene(GameMode::Multi, 60, "kr|Me|jp|You", 3);
    BreakBlocks(5);
    Host().Clear();
    EndGame(kWon);
    EXPECT_EQ(Main()->GetScore(1), 1);
    EXPECT_EQ(Main()->GetRewardPresentScore(), 0);
    // The blocks left fill the lower digits: 20 - 5 = 15, so a ball index of 2 would send 20015.
    const int status = Main()->GetUser()->ballIndex * 10000 + 15;
    EXPECT_EQ(Host().Last(kRequestGameRemainBlock).a, status);
    EXPECT_EQ(FileManager::GetInstance()->ReadGhostFile(60), std::vector<int>{0});
    EXPECT_EQ(scene.GetScoreState().ResultNumbers(), (std::vector<int>{kWon, 5, 0, 20}));
}

TEST_F(ScoreOutcomeTest, ADrawnVersusGameWritesItsGhostWithoutTheZero) {
    WriteStageMap(60, 10, TwoBlocksPerRow(10));
    RunScene(GameMode::Multi, 60, "kr|Me|jp|You", 3);
    EndGame(2);
    EXPECT_EQ(Main()->GetScore(1), 0);
    // An empty list alone would not prove that a ghost was written, so the file's existence is
    // checked as well.
    EXPECT_TRUE(FileManager::GetInstance()->ReadGhostFile(60).empty());
    EXPECT_TRUE(std::filesystem::exists(DataDir() + "mapData_G60.txt"));
}

}  // namespace
