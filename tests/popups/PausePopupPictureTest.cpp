// The pause popup drawn with the generated assets: the board over a dimmed screen. Its states
// (guide line styles, sound off) in each checked language are compared with their reference
// pictures by the visual checks (tests/visual).

#include "InGamePopupTestSupport.h"
#include "popups/GamePausePopup.h"

namespace {

class PausePopupPictureTest : public game_testing::InGamePopupTest {
protected:
    std::vector<const char*> Sheets() const override { return {"pList/7_pop.plist"}; }

    void OpenOverWhite() {
        auto white = engine::LayerColor::create(engine::Color4B::WHITE);
        RunningScene()->addChild(white.get());
        Attach(GamePausePopup::CreateLayer(false, nullptr, nullptr, nullptr));
    }
};

TEST_F(PausePopupPictureTest, DrawsTheBoardOverADimmedScreen) {
    OpenOverWhite();
    const engine::Image picture = Screenshot("pause_popup.png");
    EXPECT_TRUE(CloseTo(PixelAt(picture, 20.f, 1260.f), kDimmedWhite));
    EXPECT_FALSE(CloseTo(PixelAt(picture, 360.f, 321.f), kDimmedWhite));
}

}  // namespace
