// The strong autoplay and the level lab:
//  (1) one decision of the strong bot (every candidate shot played to its end on a forked copy
//      of the game, one copy at a time as the lab runs it, and four at a time) on a late stage,
//      at the search width the lab validates with;
//  (2) the lab's throughput over a fixed set of stages with one worker and with one worker per
//      core (at most 8), in the same run: stages per core-minute and the parallel speed-up;
//  (3) before and after the lean start, in the same iterations: the decision with every sprite
//      sheet decoded in the game that forks the copies, one copy at a time (as every run did
//      before), against the lean game with four copies at a time; and, with
//      TANDRELLE_BASELINE_EXECUTABLE naming a build from before the lean start, the lab's stages
//      per core-minute and seconds per shot with that build and with this one.
// Run with --benchmark_repetitions=3 for medians.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchProcess.h"
#include "PlaySceneSetup.h"
#include "engine/render/TextureCache.h"
#include "game/AutoplayBot.h"
#include "game/ShotSearch.h"

namespace {

constexpr int kStage = 400;
constexpr int kValidationWidth = 24;
constexpr const char* kLabStages = "125-4000:125";        // 32 stages spread over the game
constexpr const char* kLabSampleStages = "500-4000:500";  // 8 of them, for the before-and-after
constexpr int kLeanJobs = 4;

// The play scene of the decision benchmarks, run up to the moment it waits for a shot.
class WaitingForAShot {
public:
    WaitingForAShot() : play_(kStage) {
        for (int frame = 0; frame < 600 && !ready(); ++frame) bench_play::Frame();
    }
    bool ready() const { return AutoplayBot::IsWaitingForShot(play_.Game()); }
    const GameScene& game() { return play_.Game(); }

private:
    bench_play::PlaySceneSetup play_;
};

void BM_StrongBotDecision(benchmark::State& state) {
    WaitingForAShot play;
    if (!play.ready()) {
        state.SkipWithError("the stage never waited for a shot");
        return;
    }
    const ShotSearch search({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
                            AutoplayBot::kAimFrames);
    for (auto _ : state) benchmark::DoNotOptimize(search.ChooseAngle(play.game()));
    state.counters["candidates"] = static_cast<double>(state.range(0));
    state.counters["jobs"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_StrongBotDecision)
    ->Args({kValidationWidth, 1})
    ->Args({kValidationWidth, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

double DecisionMilliseconds(const GameScene& game, int jobs) {
    const ShotSearch search({kValidationWidth, jobs}, AutoplayBot::kAimFrames);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(search.ChooseAngle(game));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The pictures the game has loaded (its sheets, fonts and the scene's own), which every start
// decoded at once before pictures were decoded on first use.
std::vector<engine::RefPtr<engine::Texture>> LoadedPictures() {
    namespace fs = std::filesystem;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    std::vector<engine::RefPtr<engine::Texture>> pictures;
    const fs::path root = TANDRELLE_DEFAULT_ASSETS_DIR;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        if (cache->hasTexture(name)) pictures.push_back(cache->getTexture(name));
    }
    return pictures;
}

void BM_StrongBotDecision_BeforeAfter(benchmark::State& state) {
    WaitingForAShot play;
    if (!play.ready()) {
        state.SkipWithError("the stage never waited for a shot");
        return;
    }
    const std::vector<engine::RefPtr<engine::Texture>> sheets = LoadedPictures();
    double before = 0, after = 0, decodedBytes = 0;
    for (auto _ : state) {
        for (const auto& sheet : sheets) sheet->getImage();  // as every start decoded them before
        decodedBytes = static_cast<double>(engine::Texture::getLivePixelBytes());
        before += DecisionMilliseconds(play.game(), 1);
        for (const auto& sheet : sheets) sheet->releasePixels();
        after += DecisionMilliseconds(play.game(), kLeanJobs);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["sheets_decoded_before"] = static_cast<double>(sheets.size());
    state.counters["pixels_decoded_before_MiB"] = decodedBytes / (1024. * 1024.);
    state.counters["before_ms"] = before / iterations;
    state.counters["after_ms"] = after / iterations;
    state.counters["after_per_before"] = before > 0 ? after / before : 0;
}
BENCHMARK(BM_StrongBotDecision_BeforeAfter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One lab run: its wall time, and the seconds per shot of its games (from its stages.csv).
struct LabRun {
    double seconds = 0;
    double secondsPerShot = 0;
    int games = 0;
};

LabRun RunLab(const std::string& game, const std::string& stages, int jobs) {
    const std::string out =
        (std::filesystem::temp_directory_path() / ("tandrelle-lab-bench-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(out);
    const auto start = std::chrono::steady_clock::now();
    bench_process::RunProcess({TANDRELLE_LAB, "validate", "--stages", stages, "--seeds", "1", "--jobs",
                               std::to_string(jobs), "--game", game, "--out", out});
    LabRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ifstream csv(out + "/stages.csv");
    std::string line;
    std::getline(csv, line);  // stage,seed,won,stars,shots,score,frames,seconds,continues
    double gameSeconds = 0, shots = 0;
    while (std::getline(csv, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        if (cells.size() < 8) continue;
        shots += std::atof(cells[4].c_str());
        gameSeconds += std::atof(cells[7].c_str());
        ++run.games;
    }
    run.secondsPerShot = shots > 0 ? gameSeconds / shots : 0;
    std::filesystem::remove_all(out);
    return run;
}

double StagesPerCoreMinute(const LabRun& oneWorker) {
    return oneWorker.seconds > 0 ? oneWorker.games / (oneWorker.seconds / 60.) : 0;
}

void BM_LabThroughput(benchmark::State& state) {
    const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    const int games = 32;
    double oneWorker = 0., allWorkers = 0.;
    for (auto _ : state) {
        oneWorker = RunLab(TANDRELLE_EXECUTABLE, kLabStages, 1).seconds;
        allWorkers = RunLab(TANDRELLE_EXECUTABLE, kLabStages, cores).seconds;
        state.SetIterationTime(allWorkers);
    }
    state.counters["workers"] = cores;
    state.counters["stages_per_core_minute"] = games / (oneWorker / 60.);
    state.counters["speedup"] = oneWorker / allWorkers;
    state.counters["speedup_per_core"] = oneWorker / allWorkers / cores;
}
BENCHMARK(BM_LabThroughput)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// One worker each, so that a stage's wall time is its core time.
void BM_LabThroughput_BeforeAfter(benchmark::State& state) {
    const char* baseline = std::getenv("TANDRELLE_BASELINE_EXECUTABLE");
    if (!baseline || !*baseline) {
        state.SkipWithError("set TANDRELLE_BASELINE_EXECUTABLE to a build from before the lean start");
        return;
    }
    LabRun before, after;
    for (auto _ : state) {
        before = RunLab(baseline, kLabSampleStages, 1);
        after = RunLab(TANDRELLE_EXECUTABLE, kLabSampleStages, 1);
        state.SetIterationTime(after.seconds);
    }
    state.counters["before_stages_per_core_minute"] = StagesPerCoreMinute(before);
    state.counters["after_stages_per_core_minute"] = StagesPerCoreMinute(after);
    state.counters["after_per_before"] =
        StagesPerCoreMinute(before) > 0 ? StagesPerCoreMinute(after) / StagesPerCoreMinute(before) : 0;
    state.counters["before_seconds_per_shot"] = before.secondsPerShot;
    state.counters["after_seconds_per_shot"] = after.secondsPerShot;
}
BENCHMARK(BM_LabThroughput_BeforeAfter)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
