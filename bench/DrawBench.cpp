// One frame of a busy scene (500 sprites, 50 labels) drawn through SDL's software renderer onto
// a 720 x 1280 surface, as screenshots are made. Reports the median of 5 repetitions.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/sdl/SdlSurfaceCanvas.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"

namespace {

using namespace engine;

constexpr int kSprites = 500;
constexpr int kLabels = 50;

RefPtr<Texture> checkerTexture() {
    Image image;
    image.width = 64;
    image.height = 64;
    // Four bytes per pixel, sized before the loop writes through image.pixel().
    image.pixels.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = image.pixel(x, y);
            // Squares of 8 pixels: (8, 0) gives 1 + 0, odd and dark; (8, 8) gives 1 + 1, even and
            // light.
            bool light = ((x / 8) + (y / 8)) % 2 == 0;
            p[0] = light ? 240 : 60;
            p[1] = light ? 200 : 90;
            p[2] = light ? 120 : 200;
            p[3] = 255;
        }
    return Texture::create(std::move(image), "bench:checker");
}

RefPtr<Scene> busyScene() {
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Texture> texture = checkerTexture();
    for (int i = 0; i < kSprites; ++i) {
        RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
        // Scatters the sprites the same way on every run, with x in 40..679 and y in 40..1239,
        // inside the 720 x 1280 surface. 37 shares no factor with 640, so no two of the 500
        // sprites have the same x; sprite 18 wraps from 666 to 26 and lands at x = 66.
        sprite->setPosition(float(40 + (i * 37) % 640), float(40 + (i * 53) % 1200));
        sprite->setRotation(float(i % 90));
        sprite->setScale(0.75f + float(i % 5) * 0.25f);
        // Opacity runs from 128 to 255, so nearly every sprite has to be blended with what lies
        // under it.
        sprite->setOpacity(static_cast<uint8_t>(128 + i % 128));
        sprite->setColor(Color3B(255, static_cast<uint8_t>(155 + i % 100), 255));
        scene->addChild(sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
        RefPtr<Label> label = Label::createWithSystemFont("Stage " + std::to_string(i + 1), "DejaVu Sans", 28.f);
        // Five columns by ten rows: the last label, i = 49, sits at (620, 1140).
        label->setPosition(float(100 + (i % 5) * 130), float(60 + (i / 5) * 120));
        scene->addChild(label);
    }
    return scene;
}

// Building the scene and the canvas stays outside the timed loop, and nothing changes the scene
// between iterations, so each one draws the same frame.
void BM_DrawFrameSdlSoftware(benchmark::State& state) {
    Log::setEcho(false);
    RefPtr<Scene> scene = busyScene();
    SdlSurfaceCanvas canvas(720, 1280);
    if (!canvas.isReady()) {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    canvas.drawTree(scene);  // uploads textures and renders the label texts once
    for (auto _ : state) canvas.drawTree(scene);
    state.SetLabel(std::to_string(kSprites) + " sprites, " + std::to_string(kLabels) + " labels");
}

BENCHMARK(BM_DrawFrameSdlSoftware)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)  // the report's aggregates include the median
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
