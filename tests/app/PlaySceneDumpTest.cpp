// The play scene's fields in the state dump: mode, stage, score, balls, rubies, the board row by
// row from the bottom, the result once the game has ended, and the popups over any screen.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "GameSceneFixture.h"
#include "app/StateDump.h"

namespace tandrelle {
namespace {

using game_testing::MapRows;

class PlaySceneDumpTest : public game_testing::GameSceneFixture {
protected:
    rapidjson::Document Dump() {
        rapidjson::Document json;
        json.Parse(collectState(engine::Director::getInstance()->getRunningScene(), 42).toJson().c_str());
        return json;
    }
};

TEST_F(PlaySceneDumpTest, ThePlaySceneReportsItsGameAndItsBoardFromTheBottomRow) {
    // Map rows, top first: board row 2 holds a bomb in column 12, board row 1 a block in column 0.
    WriteStageMap(4, 25, MapRows(2, {{0, 12, BlockCode(BlockKind::BombCross, 7)}, {1, 0, 10020}}));
    RunScene(GameMode::Stage, 4);
    const rapidjson::Document dump = Dump();
    EXPECT_STREQ(dump["scene"].GetString(), "GameScene");
    EXPECT_EQ(dump["frame"].GetInt(), 42);
    EXPECT_STREQ(dump["mode"].GetString(), "Stage");
    EXPECT_EQ(dump["stage"].GetInt(), 4);
    EXPECT_EQ(dump["score"].GetInt(), 0);
    EXPECT_EQ(dump["ballCount"].GetInt(), 25);
    EXPECT_EQ(dump["gold"].GetInt(), MainManager::GetInstance()->GetGold());
    EXPECT_TRUE(dump["result"].IsNull());

    const rapidjson::Value& board = dump["board"];
    ASSERT_EQ(board.Size(), 15u);
    for (const rapidjson::Value& row : board.GetArray()) ASSERT_EQ(row.Size(), 13u);
    EXPECT_EQ(board[1][0].GetInt(), 10020);
    EXPECT_EQ(board[2][12].GetInt(), BlockCode(BlockKind::BombCross, 7));
    EXPECT_EQ(board[0][0].GetInt(), 0);
}

TEST_F(PlaySceneDumpTest, AnEndedGameReportsItsResult) {
    WriteStageMap(4, 25, MapRows(2, {{1, 0, 10020}}));
    GameScene& scene = RunScene(GameMode::Stage, 4);
    scene.ClearBlockList();  // won without a break: the first star only
    scene.RunGameAction(GameAction::GameEnd, {1});
    const rapidjson::Document dump = Dump();
    ASSERT_TRUE(dump["result"].IsObject());
    EXPECT_EQ(dump["result"]["outcome"].GetInt(), 1);
    EXPECT_EQ(dump["result"]["stars"].GetInt(), 1);
    const rapidjson::Value& numbers = dump["result"]["numbers"];
    ASSERT_EQ(numbers.Size(), 6u);
    EXPECT_EQ(numbers[2].GetInt(), 4);
    EXPECT_EQ(numbers[3].GetInt(), 1);
    ASSERT_EQ(dump["popups"].Size(), 1u);
    EXPECT_STREQ(dump["popups"][0].GetString(), "GameResultPopup");
}

// Popups are told front-most last, by z-order first and then by the order they were added.
TEST(OpenPopupsTest, PopupsAfterTheScreenLayerFrontMostLast) {
    auto scene = engine::Scene::create();
    scene->addChild(engine::Layer::create().get());
    scene->addChild(engine::LayerColor::create({0, 0, 0, 255}).get(), 100);
    scene->addChild(engine::Scene::create().get());
    EXPECT_EQ(openPopups(*scene), (std::vector<std::string>{"Scene", "LayerColor"}));
}

}  // namespace
}  // namespace tandrelle
