// The continue popup drawn with the generated assets: the board over a dimmed play scene.

#include "InGamePopupTestSupport.h"
#include "popups/ContinuePopup.h"

namespace {

class ContinuePopupPictureTest : public game_testing::InGamePopupTest {};

TEST_F(ContinuePopupPictureTest, DrawsTheBoardOverADimmedScreen) {
    MainManager::GetInstance()->AddGold(350);
    Attach(ContinuePopup::CreateLayer(300, nullptr, nullptr));
    RunFor(1.f);

    const engine::Image picture = Render();
    SavePng(picture, "continue_popup.png");
}

}  // namespace
