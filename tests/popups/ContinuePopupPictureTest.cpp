// The continue popup drawn with the generated assets: its board over the dimmed play scene.

#include "InGamePopupTestSupport.h"
#include "popups/ContinuePopup.h"

namespace {

class ContinuePopupPictureTest : public game_testing::InGamePopupTest {};

TEST_F(ContinuePopupPictureTest, DrawsTheBoardOverADimmedScreen) {
    auto white = engine::LayerColor::create(engine::Color4B::WHITE);
    RunningScene()->addChild(white.get());
    MainManager::GetInstance()->AddGold(350);
    Attach(ContinuePopup::CreateLayer(300, nullptr, nullptr));
    RunFor(1.f);

    const engine::Image picture = Screenshot("continue_popup.png");
    EXPECT_TRUE(CloseTo(PixelAt(picture, 20.f, 1260.f), kDimmedWhite));
    EXPECT_FALSE(CloseTo(PixelAt(picture, 359.f, 525.f), kDimmedWhite));
}

}  // namespace
