// The result popup drawn with the generated assets once the stars and the reward gauge have
// finished moving: the dimming and the board. Every kind of result, in each checked language, is
// compared with its reference picture by the visual checks (tests/visual).

#include "InGamePopupTestSupport.h"
#include "popups/GameResultPopup.h"

namespace {

class ResultPopupPictureTest : public game_testing::InGamePopupTest {
protected:
    engine::Image Picture(GameMode mode, std::vector<int> results, const std::string& file) {
        auto white = engine::LayerColor::create(engine::Color4B::WHITE);
        RunningScene()->addChild(white.get());
        Attach(GameResultPopup::CreateLayer(mode, std::move(results), {}, nullptr, nullptr, nullptr));
        RunFor(3.f);
        return Screenshot(file);
    }

    // White under the result popup's darker dimming layer (opacity 235).
    static constexpr engine::Color4B kResultDimmedWhite{20, 20, 20, 255};
};

TEST_F(ResultPopupPictureTest, ClearedStage) {
    const engine::Image picture = Picture(GameMode::Stage, {1, 0, 12, 2, 40, 65}, "result_stage_clear.png");
    EXPECT_TRUE(CloseTo(PixelAt(picture, 20.f, 1260.f), kResultDimmedWhite));
    EXPECT_FALSE(CloseTo(PixelAt(picture, 359.f, 525.f), kResultDimmedWhite));
}

}  // namespace
