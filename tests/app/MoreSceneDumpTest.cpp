// The more-games scene's fields in the state dump: its layout, the 12 games shown and those
// shown as installed.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "PromotionTestSupport.h"
#include "app/StateDump.h"
#include "promotion/MoreScene.h"

namespace tandrelle {
namespace {

class MoreSceneDumpTest : public game_testing::PromotionTest {};

// Takes the whole path a dump goes: the running scene is collected, written as JSON and parsed
// back, so the field names and types are tested as a reader of the file meets them.
TEST_F(MoreSceneDumpTest, TheSceneListsTheGamesItShowsAndTheInstalledOnes) {
    MakeReady(0, {"com.test.game5"});
    engine::Director::getInstance()->runWithScene(MoreScene::CreateScene());
    rapidjson::Document dump;
    dump.Parse(collectState(engine::Director::getInstance()->getRunningScene(), 7).toJson().c_str());

    EXPECT_STREQ(dump["scene"].GetString(), "MoreScene");
    EXPECT_STREQ(dump["layout"].GetString(), "wide");
    ASSERT_EQ(dump["games"].Size(), 12u);
    // A set drops repeats, so 12 entries here as well as in the array means that no game is listed
    // twice.
    std::set<std::string> games;
    for (const auto& game : dump["games"].GetArray()) games.insert(game.GetString());
    EXPECT_EQ(games.size(), 12u);
    EXPECT_TRUE(games.count("com.test.game1"));
    // Asserted, because indexing an empty array on the next line would be invalid in RapidJSON.
    ASSERT_EQ(dump["installed"].Size(), 1u);
    EXPECT_STREQ(dump["installed"][0].GetString(), "com.test.game5");
}

}  // namespace
}  // namespace tandrelle
