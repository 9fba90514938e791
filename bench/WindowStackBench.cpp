// The graphics stack's own share of a window's memory: how far this process's peak resident
// memory grows from opening the game's window (SDL's video and renderer, the display connection,
// whatever the driver allocates) and presenting frames of a cleared screen, with no picture
// drawn. scripts/memory-report.sh runs it beside the game's window to split the window's memory
// into this share, the pictures drawn and the rest. Needs a display (xvfb-run works); without
// one it reports an error. One process, one measurement: the peak only ever grows.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFrames = 120;

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void BM_EmptyWindow(benchmark::State& state) {
    engine::Log::setEcho(false);
    const double before = PeakResidentMiB();
    for (auto _ : state) {
        std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::open("graphics stack");
        if (!window) {
            state.SkipWithError("no window could be opened (no display?)");
            return;
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            window->getRenderer().beginFrame(engine::Color4B(20, 24, 40, 255));
            window->getRenderer().endFrame();
        }
    }
    state.counters["graphics_stack_MiB"] = PeakResidentMiB() - before;
}
BENCHMARK(BM_EmptyWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
