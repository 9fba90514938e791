// The graphics stack's own share of a window's memory: how far this process's peak resident
// memory grows from opening the game's window (SDL's video and renderer, the display connection,
// whatever the driver allocates) and presenting frames that draw as the game draws (a picture
// in both blend modes, solid colour, a clip), with a picture of 16 x 16 pixels: a driver that
// compiles its shaders as it meets each kind of drawing (Mesa's llvmpipe, say) pulls in much of
// its compiler only then, and that belongs to the stack, not to the pictures.
// scripts/memory-report.sh runs it beside the game's window to split the window's memory into
// this share, the pictures drawn and the rest. Needs a display (xvfb-run works); without one it
// reports an error. One process, one measurement: the peak only ever grows.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kFrames = 120;
constexpr int kPictureSide = 16;

engine::RefPtr<engine::Texture> SmallPicture() {
    engine::Image image;
    image.width = image.height = kPictureSide;
    image.pixels.assign(kPictureSide * kPictureSide * 4, 0);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 37);
    return engine::Texture::create(std::move(image), "stack-bench");
}

// One quad of every kind of drawing the game's frames hold.
void DrawLikeTheGame(engine::Renderer& renderer, const engine::Texture& picture) {
    const engine::Color4B tint(255, 255, 255, 200);
    const engine::Vertex quad[] = {
        {{100, 100}, tint, {0, 0}}, {{400, 100}, tint, {1, 0}}, {{400, 400}, tint, {1, 1}}, {{100, 400}, tint, {0, 1}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(&picture, quad, 4, indices, 6, engine::BlendMode::NORMAL);
    renderer.pushClipRect(engine::Rect(150, 150, 200, 200));
    renderer.drawTriangles(&picture, quad, 4, indices, 6, engine::BlendMode::ADDITIVE);
    renderer.drawTriangles(nullptr, quad, 4, indices, 6, engine::BlendMode::NORMAL);
    renderer.popClipRect();
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void BM_WindowDrawingOnePicture(benchmark::State& state) {
    engine::Log::setEcho(false);
    const double before = PeakResidentMiB();
    for (auto _ : state) {
        std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::open("graphics stack");
        if (!window) {
            state.SkipWithError("no window could be opened (no display?)");
            return;
        }
        const engine::RefPtr<engine::Texture> picture = SmallPicture();
        for (int frame = 0; frame < kFrames; ++frame) {
            window->getRenderer().beginFrame(engine::Color4B(20, 24, 40, 255));
            DrawLikeTheGame(window->getRenderer(), *picture);
            window->getRenderer().endFrame();
        }
    }
    state.counters["graphics_stack_MiB"] = PeakResidentMiB() - before;
}
BENCHMARK(BM_WindowDrawingOnePicture)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
