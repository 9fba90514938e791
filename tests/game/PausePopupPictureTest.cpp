// The pause popup drawn with the generated assets, in English and in Korean.

#include "InGamePopupTestSupport.h"
#include "popups/GamePausePopup.h"

namespace {

class PausePopupPictureTest : public game_testing::InGamePopupTest {};

TEST_F(PausePopupPictureTest, DrawsTheBoardOverADimmedScreen) {
    Attach(GamePausePopup::CreateLayer(false, nullptr, nullptr, nullptr));
    SavePng(Render(), "pause_popup.png");
    UseLanguage(0);
    MainManager::GetInstance()->SetGuideLine(1);
    MainManager::GetInstance()->SetSound_Eff(false);
    Attach(GamePausePopup::CreateLayer(false, nullptr, nullptr, nullptr));
    SavePng(Render(), "pause_popup_kr.png");
}

}  // namespace
