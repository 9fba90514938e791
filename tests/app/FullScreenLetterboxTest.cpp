// Full screen keeps the 720 x 1280 picture's shape: with the renderer's logical size set to the
// design size (as SdlWindow does in full screen), a square output shows the whole design area
// in the middle with black bars left and right.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

TEST(FullScreenLetterboxTest, TheDesignAreaFitsTheOutputBetweenBlackBars) {
    Log::setEcho(false);
    Director::reset();
    constexpr int kSide = 400;  // the design area becomes 225 x 400 in the middle
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdlRenderer, nullptr);
    SDL_RenderSetLogicalSize(sdlRenderer, 720, 1280);
    {
        SdlRenderer renderer(sdlRenderer);
        RefPtr<Scene> scene = Scene::create();
        RefPtr<Sprite> white = Sprite::create();
        white->setTextureRect(Rect(0.f, 0.f, 720.f, 1280.f));
        white->setAnchorPoint(Vec2(0.f, 0.f));
        scene->addChild(white.get());
        renderer.beginFrame(Color4B::BLACK);
        renderTree(renderer, scene.get());

        auto red = [&](int x, int y) {
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
            return row[x * 4 + 2];  // ARGB8888 in memory: B, G, R, A
        };
        struct Case {
            int x, y;
            int expected;
        };
        const Case cases[] = {
            {200, 5, 255}, {200, 395, 255}, {92, 200, 255}, {308, 200, 255},  // the design area's edges
            {80, 200, 0},  {320, 200, 0},   {2, 2, 0},      {397, 397, 0},    // the bars
        };
        for (const Case& c : cases) EXPECT_EQ(red(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
    SDL_DestroyRenderer(sdlRenderer);
    SDL_FreeSurface(surface);
    Director::reset();
}

}  // namespace
}  // namespace engine
