// What the desktop host draws over the game, rendered through the software renderer.

#include "HostTestSupport.h"
#include "engine/files/AtomicWrite.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace game_testing {
namespace {

class HostOverlayRenderTest : public HostTestFixture {
protected:
    void SetUp() override {
        HostTestFixture::SetUp();
        engine::RefPtr<engine::Scene> scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create({255, 255, 255, 255}));
        engine::Director::getInstance()->runWithScene(scene);
        UseShippedAssets();
        StartHost();
        RunFrames(1);
    }

    // Draws the frame and keeps it as a PNG in the test's data folder; true when written.
    bool Render(const std::string& pngName) {
        engine::Director::getInstance()->drawScene(renderer_);
        std::vector<uint8_t> png;
        return renderer_.getImage().encodePng(png) &&
               engine::writeFileAtomically(DataDir() + pngName, png.data(), png.size());
    }
    std::vector<int> Pixel(float x, float y) const {
        const uint8_t* p = renderer_.pixelAt({x, y});
        return {p[0], p[1], p[2]};
    }
    // Whether the square around (x, y) holds pixels of the text colour (glyphs were drawn).
    bool HasTextPixels(float x, float y, float halfSize, int minimum) const {
        for (float dy = -halfSize; dy <= halfSize; dy += 1.f) {
            for (float dx = -halfSize; dx <= halfSize; dx += 1.f) {
                if (renderer_.pixelAt({x + dx, y + dy})[0] >= minimum) return true;
            }
        }
        return false;
    }

    engine::SoftwareRenderer renderer_;
};

TEST_F(HostOverlayRenderTest, AToastIsADarkBoxWithLightTextNearTheBottom) {
    Bridge()->SendToastMessage("Not enough rubies");
    RunFrames(1);
    ASSERT_TRUE(Render("toast.png"));
    EXPECT_EQ(Pixel(360.f, 900.f), (std::vector<int>{255, 255, 255}));  // the game shows above it
    const std::vector<int> box = Pixel(250.f, 230.f);
    EXPECT_LT(box[0], 80);
    EXPECT_TRUE(HasTextPixels(360.f, 230.f, 12.f, 200));
}

TEST_F(HostOverlayRenderTest, TheRewardedCountdownCoversTheGameAndShowsTheSecondsLeft) {
    Bridge()->SendRewardAd();
    RunFrames(61);
    ASSERT_TRUE(Render("reward-countdown.png"));
    const std::vector<int> corner = Pixel(40.f, 1200.f);  // the house screen's violet, not the game
    EXPECT_LT(corner[0], 120);
    EXPECT_GT(corner[2], corner[0]);
    EXPECT_TRUE(HasTextPixels(360.f, 200.f, 20.f, 200));
}

TEST_F(HostOverlayRenderTest, TheBannerSitsAtTheBottomEdgeWithoutHidingTheGame) {
    Bridge()->SendShowBarAd();
    ASSERT_TRUE(Render("banner.png"));
    EXPECT_EQ(Pixel(700.f, 10.f), (std::vector<int>{36, 40, 96}));
    EXPECT_EQ(Pixel(10.f, 50.f), (std::vector<int>{255, 255, 255}));  // the bottom buttons stay visible
}

}  // namespace
}  // namespace game_testing
