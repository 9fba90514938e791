// The strong autoplay and the level lab:
//  (1) one decision of the strong bot (every candidate shot played to its end on a forked copy
//      of the game, one copy at a time as the lab runs it, and four at a time) on a late stage,
//      at the search width the lab validates with;
//  (2) the lab's throughput over a fixed set of stages with one worker and with one worker per
//      core (at most 8), in the same run: stages per core-minute and the parallel speed-up.
// Run with --benchmark_repetitions=3 for medians.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "BenchProcess.h"
#include "PlaySceneSetup.h"
#include "game/AutoplayBot.h"
#include "game/ShotSearch.h"

namespace {

constexpr int kStage = 400;
constexpr int kValidationWidth = 24;
constexpr const char* kLabStages = "125-4000:125";  // 32 stages spread over the game

void BM_StrongBotDecision(benchmark::State& state) {
    bench_play::PlaySceneSetup play(kStage);
    for (int frame = 0; frame < 600 && !AutoplayBot::IsWaitingForShot(play.Game()); ++frame) bench_play::Frame();
    if (!AutoplayBot::IsWaitingForShot(play.Game())) {
        state.SkipWithError("the stage never waited for a shot");
        return;
    }
    const ShotSearch search({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
                            AutoplayBot::kAimFrames);
    for (auto _ : state) benchmark::DoNotOptimize(search.ChooseAngle(play.Game()));
    state.counters["candidates"] = static_cast<double>(state.range(0));
    state.counters["jobs"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_StrongBotDecision)
    ->Args({kValidationWidth, 1})
    ->Args({kValidationWidth, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

double RunLab(int jobs) {
    const std::string out = (std::filesystem::temp_directory_path() / ("tandrelle-lab-bench-" + std::to_string(jobs))).string();
    std::filesystem::remove_all(out);
    const auto start = std::chrono::steady_clock::now();
    bench_process::RunProcess({TANDRELLE_LAB, "validate", "--stages", kLabStages, "--seeds", "1", "--jobs",
                               std::to_string(jobs), "--game", TANDRELLE_EXECUTABLE, "--out", out});
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::filesystem::remove_all(out);
    return took.count();
}

void BM_LabThroughput(benchmark::State& state) {
    const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    const int games = 32;
    double oneWorker = 0., allWorkers = 0.;
    for (auto _ : state) {
        oneWorker = RunLab(1);
        allWorkers = RunLab(cores);
        state.SetIterationTime(allWorkers);
    }
    state.counters["workers"] = cores;
    state.counters["stages_per_core_minute"] = games / (oneWorker / 60.);
    state.counters["speedup"] = oneWorker / allWorkers;
    state.counters["speedup_per_core"] = oneWorker / allWorkers / cores;
}
BENCHMARK(BM_LabThroughput)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
