// The pause popup drawn with the generated assets, in English and in Korean.

#include "InGamePopupTestSupport.h"
#include "popups/GamePausePopup.h"

namespace {

// Opens the pause popup over a plain white layer on the running scene and saves a screenshot of
// it; one test also samples two pixels, while the Korean one only takes the picture.
class PausePopupPictureTest : public game_testing::InGamePopupTest {
protected:
    std::vector<const char*> Sheets() const override { return {"pList/7_pop.plist"}; }

    void OpenOverWhite() {
        // White goes in first, so the popup's dimming falls on a known colour that can be compared
        // with kDimmedWhite.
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

TEST_F(PausePopupPictureTest, KoreanWithStyle2AndTheSoundOff) {
    UseLanguage(0);
    MainManager::GetInstance()->SetGuideLine(1);
    MainManager::GetInstance()->SetSound_Eff(false);
    OpenOverWhite();
    Screenshot("pause_popup_kr.png");
}

}  // namespace
