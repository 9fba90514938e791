// The desktop's leaderboards and achievements panels list the player's own records, in the
// player's language, whether or not the player is signed in to game services.

#include "HostTestSupport.h"
#include "RecordLines.h"
#include "bridge/HostRequestId.h"
#include "game/GameScene.h"

namespace game_testing {
namespace {

// The tests put records in through a played game, the main manager or the bridge, then read them
// back as label and value lines built from the running host's records. In each test the shipped
// assets are loaded before the host starts, and the lines are built only after the last record has
// been sent.
constexpr int kLost = 0;

class HostRecordsTest : public HostTestFixture {
protected:
    GameScene& RunClassicGame() {
        engine::RefPtr<engine::Scene> scene = GameScene::createScene(GameMode::Classic, 0, "", -1);
        engine::Director::getInstance()->runWithScene(scene.get());
        // The game layer is the scene's first child, and scene_ holds a counted reference to it
        // for the rest of the test.
        scene_ = dynamic_cast<GameScene*>(scene->getChildren().front().get());
        return *scene_;
    }
    void TearDown() override {
        // The layer is released before the base teardown destroys the host.
        scene_.reset();
        HostTestFixture::TearDown();
    }

    engine::RefPtr<GameScene> scene_;
};

TEST_F(HostRecordsTest, AClassicBestWhileSignedOutReachesTheLeaderboard) {
    UseShippedAssets();
    StartHost();
    ASSERT_FALSE(Desktop().Records().IsSignedIn());
    GameScene& game = RunClassicGame();
    // Each of the four steps down earns one point, hence the 4 expected in score slot 0, on the
    // host's board and in the panel's first line.
    for (int advance = 0; advance < 4; ++advance) game.DownBlock();
    game.RunGameAction(GameAction::GameEnd, {kLost});
    ASSERT_EQ(Main()->GetScore(0), 4);
    EXPECT_EQ(Desktop().Records().Leaderboards().at(LEADERBOARD_CLASSIC_SCORE), 4);

    const std::vector<RecordListPanel::Line> lines = record_lines::Leaderboards(Desktop().Records());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].label, "Classic best score");
    EXPECT_EQ(lines[0].value, "4");
    Bridge()->SendLeaderboards();
    EXPECT_TRUE(Desktop().List().IsShown());
}

// Each line reads its own record of the game (the score slots, the stages cleared, the stars),
// and a higher value the host holds counts in its place.
TEST_F(HostRecordsTest, EachLeaderboardLineShowsItsOwnRecord) {
    UseShippedAssets();
    StartHost();
    const int stars[] = {3, 2, 1};
    // Three stages with stars read as three cleared, and 3 + 2 + 1 gives the 6 of the stars line.
    for (int stage = 0; stage < 3; ++stage) Main()->SetStar(stage, stars[stage]);
    Main()->SetScore(0, 120);
    Main()->SetScore(1, 7);
    // Score slot 1 holds 7 wins, so the host's 9 is the larger and is shown.
    Bridge()->SendLeaderboardRecode(LEADERBOARD_VERSUS_WIN, 9);

    std::vector<std::pair<std::string, std::string>> shown;
    for (const RecordListPanel::Line& line : record_lines::Leaderboards(Desktop().Records()))
        shown.emplace_back(line.label, line.value);
    EXPECT_EQ(shown,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Classic best score", "120"}, {"Stages cleared", "3"}, {"Stars", "6"}, {"Versus wins", "9"}}));
}

TEST_F(HostRecordsTest, AchievementsListEveryStarGoalAndMarkTheReportedOnes) {
    // Only the text table is German here; StartHost still reports "en", so the labels are shown to
    // follow the table.
    UseShippedAssets("de");
    StartHost();
    Bridge()->SendAchievementRecode(ACHIEVEMENT_STAR_10);
    Bridge()->SendAchievementRecode(ACHIEVEMENT_STAR_100);
    const std::vector<RecordListPanel::Line> lines = record_lines::Achievements(Desktop().Records());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].label, "Sammle 10 Sterne");
    EXPECT_EQ(lines[4].label, "Sammle 1500 Sterne");
    std::vector<std::string> marks;
    for (const RecordListPanel::Line& line : lines) marks.push_back(line.value);
    EXPECT_EQ(marks, (std::vector<std::string>{"★", "★", "☆", "☆", "☆"}));
}

}  // namespace
}  // namespace game_testing
