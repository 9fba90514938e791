// Whole games, frame by frame, played by a finger on the board: a stage won and its stars saved,
// a hundred-balls game over after its one shot, a classic game played until it is lost and its
// best score saved (the player drops every shot at once, so nothing breaks).

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "engine/base/Random.h"
#include "engine/widgets/MenuItem.h"
#include "popups/ContinuePopup.h"
#include "popups/GameResultPopup.h"

namespace {

using game_testing::MapCell;
using game_testing::MapRows;

constexpr int kWon = 1;
constexpr int kLost = 0;

class WholeGameTest : public game_testing::PlayFlowFixture {
protected:
    void SetUp() override {
        PlayFlowFixture::SetUp();
        engine::Random::seed(7);
    }

    // A finger put on the board, dragged to the target while the guide line shows, and lifted
    // there; then, with `drop`, a tap on the drop button; then the frames until the shot is over.
    void PlayShot(const engine::Vec2& target, bool drop = false) {
        engine::TouchInjector finger;
        finger.press(360.f, 600.f);
        Frames(2);
        finger.drag(target, 5);
        Frames(2);
        EXPECT_TRUE(Scene().GetAimState().Aiming()) << "the guide line shows while the finger is down";
        finger.release(target);
        Frames(1);
        ASSERT_TRUE(Scene().GetShotState().PlayActive()) << "the lifted finger fires";
        if (drop) finger.tap(Scene().GetHud().dropButton->getPosition());
        ASSERT_TRUE(RunUntil([this] { return !Scene().GetShotState().PlayActive(); }, 60.f)) << "the shot never ended";
    }

    // Frames until the scene waits for the next shot, offers a continue or the game has ended.
    bool RunUntilNextTurn() {
        return RunUntil(
            [this] {
                return Scene().GetScoreState().HasEnded() || Scene().GetPhaseState().Ready() ||
                       FindPopup<ContinuePopup>() != nullptr;
            },
            30.f);
    }
};

TEST_F(WholeGameTest, AStageWonWithOneShotStoresItsThreeStars) {
    // One weak block straight above the launcher and one to its side.
    WriteStageMap(1, 5, MapRows(8, {{2, 6, 10001}, {7, 6, 10001}}));
    StartGame(GameMode::Stage, 1);
    EXPECT_TRUE(Scene().GetPhaseState().Hint()) << "stage 1 shows the finger hint";

    PlayShot({360.f, 900.f});
    ASSERT_TRUE(RunUntilNextTurn());
    ASSERT_TRUE(Scene().GetScoreState().HasEnded()) << "both blocks broke in the one shot";
    EXPECT_EQ(Scene().GetScoreState().GameOutcome(), kWon);
    EXPECT_EQ(Scene().GetScoreState().Score(), 30);
    EXPECT_EQ(Scene().GetScoreState().EarnedStars(), 3);
    EXPECT_EQ(Main()->GetStar(0), 3);
    EXPECT_NE(game_testing::ReadWholeFile(DataDir() + "userInfo.json").find("\"starList\":[3]"), std::string::npos);
    EXPECT_NE(FindPopup<GameResultPopup>(), nullptr);
}

TEST_F(WholeGameTest, AHundredBallsGameEndsAfterItsOneShotWithoutMovingTheBlocks) {
    std::vector<MapCell> cells;
    for (int column = 0; column < kBoardColumns; ++column) cells.push_back({0, column, 10300});
    for (int map = 1; map <= MetaInfo::GetInstance()->randomMapCount; ++map) WriteHundredMap(map, 100, MapRows(3, cells));
    StartGame(GameMode::HundredBall, 0);
    ASSERT_EQ(CodeAt(0, 3), 10300) << "the map's top row stands in board row 3";

    PlayShot({200.f, 900.f});
    EXPECT_TRUE(Scene().GetScoreState().HasEnded());
    EXPECT_EQ(Scene().GetScoreState().GameOutcome(), kWon);
    int standing = 0;
    for (int column = 0; column < kBoardColumns; ++column) {
        EXPECT_EQ(CodeAt(column, 2), 0) << "nothing moved down, column " << column;
        if (CodeAt(column, 3) != 0) ++standing;
    }
    EXPECT_GT(standing, 0);
    EXPECT_EQ(Scene().GetScoreState().ResultNumbers()[0], Scene().GetScoreState().Score());
}

TEST_F(WholeGameTest, AClassicGameRunsUntilItIsLostAndKeepsItsLevelAsTheBestScore) {
    StartGame(GameMode::Classic, 0);
    int shots = 0;
    while (!FindPopup<ContinuePopup>() && !Scene().GetScoreState().HasEnded()) {
        ASSERT_LT(shots, 20) << "rows that nothing breaks reach the bottom within 14 turns";
        PlayShot({100.f, 900.f}, true);
        ++shots;
        RunUntilNextTurn();
    }
    EXPECT_GT(shots, 10);
    ASSERT_NE(FindPopup<ContinuePopup>(), nullptr) << "a lost game first offers a continue";
    RunFor(12.f);  // the offer's countdown gives up
    ASSERT_TRUE(Scene().GetScoreState().HasEnded());
    EXPECT_EQ(Scene().GetScoreState().GameOutcome(), kLost);
    EXPECT_EQ(Main()->GetScore(0), Scene().GetScoreState().Score());
    EXPECT_GE(Scene().GetScoreState().Score(), shots);
}

}  // namespace
