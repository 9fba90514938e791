// Cost of the play scene's physics frames against Box2D alone, headless and without drawing, on
// the generated assets:
//  (1) one frame of flight (Director::mainLoop) with 100 balls bouncing above a board whose rows
//      1 to 8 are full of blocks, against one b2World::Step of the same world;
//  (2) one aiming frame (the guide line traced with the preview ball, setting off, so the line
//      runs through the blocks to the top wall) against the same number of world steps of the
//      preview ball's path, and against 200 raw steps.
// The balls never reach the floor (the blocks close the board below them), so every measured
// frame has its 100 balls in flight. Run with --benchmark_repetitions=5 for medians.

#include <benchmark/benchmark.h>

#include "FlightBenchScene.h"

namespace {

using flight_bench::PlayScene;
using flight_bench::StartedOrSkip;
using flight_bench::kRawSteps;

void BM_FlightFrame(benchmark::State& state) {
    PlayScene play;
    if (!StartedOrSkip(state, play)) return;
    play.ScatterVolley();
    for (int i = 0; i < 60; ++i) PlayScene::Frame();
    for (auto _ : state) PlayScene::Frame();
    state.counters["balls"] = static_cast<double>(play.Game().GetBallList().size());
}
BENCHMARK(BM_FlightFrame)->Unit(benchmark::kMicrosecond);

void BM_FlightWorldStep(benchmark::State& state) {
    PlayScene play;
    if (!StartedOrSkip(state, play)) return;
    play.ScatterVolley();
    for (int i = 0; i < 60; ++i) PlayScene::Frame();
    for (auto _ : state) play.Step();
    state.counters["balls"] = static_cast<double>(play.Game().GetBallList().size());
}
BENCHMARK(BM_FlightWorldStep)->Unit(benchmark::kMicrosecond);

void BM_AimingFrame(benchmark::State& state) {
    PlayScene play;
    if (!StartedOrSkip(state, play)) return;
    play.HoldAim();
    PlayScene::Frame();
    for (auto _ : state) PlayScene::Frame();
    state.counters["steps"] = play.AimingFrameSteps();
}
BENCHMARK(BM_AimingFrame)->Unit(benchmark::kMicrosecond);

// As many steps as the aiming frame takes, along the preview ball's path.
void BM_AimingWorldSteps(benchmark::State& state) {
    PlayScene play;
    if (!StartedOrSkip(state, play)) return;
    play.HoldAim();
    PlayScene::Frame();
    const int steps = play.AimingFrameSteps();
    for (auto _ : state) {
        play.ThrowPreviewBall();
        for (int i = 0; i < steps; ++i) play.Step();
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_AimingWorldSteps)->Unit(benchmark::kMicrosecond);

void BM_Raw200Steps(benchmark::State& state) {
    PlayScene play;
    if (!StartedOrSkip(state, play)) return;
    play.HoldAim();
    PlayScene::Frame();
    for (auto _ : state) {
        play.ThrowPreviewBall();
        for (int i = 0; i < kRawSteps; ++i) play.Step();
    }
    state.counters["steps"] = kRawSteps;
}
BENCHMARK(BM_Raw200Steps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
