// The result popup drawn with the generated assets, one picture per kind of result, once the
// stars and the reward gauge have finished moving.

#include "InGamePopupTestSupport.h"
#include "popups/GameResultPopup.h"

namespace {

// Builds the result popup from hand-written result numbers over a white layer, lets its animations
// finish and saves one picture per kind of result. The tests all go through Picture; only the
// cleared stage also compares pixels.
class ResultPopupPictureTest : public game_testing::InGamePopupTest {
protected:
    engine::Image Picture(GameMode mode, std::vector<int> results, std::vector<std::string> names,
                          const std::string& file) {
        auto white = engine::LayerColor::create(engine::Color4B::WHITE);
        RunningScene()->addChild(white.get());
        Attach(GameResultPopup::CreateLayer(mode, std::move(results), std::move(names), nullptr, nullptr, nullptr));
        RunFor(3.f);
        return Screenshot(file);
    }

    // White under the result popup's darker dimming layer (opacity 235).
    static constexpr engine::Color4B kResultDimmedWhite{20, 20, 20, 255};
};

TEST_F(ResultPopupPictureTest, ClearedStage) {
    // Stage results hold the outcome first, then from the third number on the stage, its stars and
    // the reward points before and after: stage 12, two stars, 40 rising to 65.
    const engine::Image picture = Picture(GameMode::Stage, {1, 0, 12, 2, 40, 65}, {}, "result_stage_clear.png");
    // Opacity 235 leaves 255 - 235 = 20 of the white in each channel.
    EXPECT_TRUE(CloseTo(PixelAt(picture, 20.f, 1260.f), kResultDimmedWhite));
    EXPECT_FALSE(CloseTo(PixelAt(picture, 359.f, 525.f), kResultDimmedWhite));
}

TEST_F(ResultPopupPictureTest, ClearedStageInJapaneseWithAnAdvertisementReady) {
    UseLanguage(2);
    MainManager::GetInstance()->SetRewardAds(true, 1);
    Picture(GameMode::Stage, {1, 0, 3, 3, 380, 410}, {}, "result_stage_clear_jp.png");
}

// Points are 40 before and after, so the gauge has nothing to add.
TEST_F(ResultPopupPictureTest, FailedStage) { Picture(GameMode::Stage, {0, 0, 12, 0, 40, 40}, {}, "result_stage_fail.png"); }

TEST_F(ResultPopupPictureTest, HundredBalls) { Picture(GameMode::HundredBall, {4100, 10, 12}, {}, "result_hundred.png"); }

TEST_F(ResultPopupPictureTest, Classic) {
    // The stored best equals this game's score, 57.
    MainManager::GetInstance()->SetScore(0, 57);
    Picture(GameMode::Classic, {57, 30, 35}, {}, "result_classic.png");
}

TEST_F(ResultPopupPictureTest, VersusWon) {
    // The first number is the outcome: 1 for a win, 2 for the draw below.
    Picture(GameMode::Multi, {1, 40, 31, 60}, {"kr", "Minji", "us", "Oliver417"}, "result_versus_win.png");
}

TEST_F(ResultPopupPictureTest, VersusDraw) {
    Picture(GameMode::Multi, {2, 30, 30, 60}, {"jp", "Haruto12", "br", "Lucas"}, "result_versus_draw.png");
}

}  // namespace
