// A window's renderer holds the only copy of a picture's pixels: the upload frees the texture's
// decoded pixels, and screenshots are drawn offscreen by the same renderer.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlTextureStore.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

class WindowPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearRecent();
        Director::reset();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 90, 160, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        Director::reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    static RefPtr<Texture> greenTexture() {
        Image image;
        image.width = image.height = 4;
        for (int i = 0; i < 16; ++i) image.pixels.insert(image.pixels.end(), {0, 255, 0, 255});
        return Texture::create(std::move(image), "green");
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(WindowPixelsTest, TheUploadFreesThePixelsAndOtherStoresCannotUploadThemAgain) {
    RefPtr<Texture> texture = greenTexture();
    size_t heldBefore = Texture::getLivePixelBytes();
    {
        SdlTextureStore keeping(renderer_);
        EXPECT_NE(keeping.get(*texture), nullptr);
        EXPECT_TRUE(texture->hasPixels());  // an ordinary store leaves them
    }
    SdlTextureStore window(renderer_);
    window.setReleasesPixelsAfterUpload(true);
    EXPECT_NE(window.get(*texture), nullptr);
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(texture->getPixelsWide(), 4);  // the size stays for layout
    EXPECT_EQ(Texture::getLivePixelBytes(), heldBefore - 4 * 4 * 4);

    SdlTextureStore other(renderer_);
    EXPECT_EQ(other.get(*texture), nullptr);
    EXPECT_TRUE(Log::contains("no pixels left"));
    EXPECT_NE(window.get(*texture), nullptr);  // the window still draws it
}

TEST_F(WindowPixelsTest, OffscreenPictureHasTheRequestedSizeAndTheDrawnScene) {
    SdlRenderer renderer(renderer_);
    renderer.setReleasesPixelsAfterUpload(true);
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Sprite> green = Sprite::createWithTexture(greenTexture().get());
    green->setAnchorPoint(Vec2(0.f, 0.f));
    green->setScale(180.f, 320.f);  // 720 x 1280: the whole design area
    scene->addChild(green.get());
    auto drawFrame = [&] {
        renderer.beginFrame(Color4B::BLACK);
        renderTree(renderer, scene.get());
        renderer.endFrame();
    };
    drawFrame();  // uploads and frees the pixels, as the window's first frame does

    Image picture = renderer.drawOffscreen(72, 128, drawFrame);
    ASSERT_EQ(picture.width, 72);
    ASSERT_EQ(picture.height, 128);
    for (auto [x, y] : {std::pair{1, 1}, {36, 64}, {70, 126}}) {
        const uint8_t* p = picture.pixel(x, y);
        EXPECT_EQ(p[0], 0) << x << ", " << y;
        EXPECT_EQ(p[1], 255) << x << ", " << y;
    }
}

}  // namespace
}  // namespace engine
