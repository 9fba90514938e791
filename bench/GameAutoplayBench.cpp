// A whole stage played by the autoplay bot, headless, as one `tandrelle` process each: from the
// process start to the frame in which the game ends, on the build's generated assets with a
// fresh data folder and a fixed seed, so every process plays the same game. The frame count is
// found once beforehand from the state dump; the figures are frames per second of wall time
// (the "fps" counter) and the process's peak resident memory (peak_resident_MiB); read the
// medians of the repetitions.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStage = "stage:50";
constexpr const char* kSeed = "7";
constexpr int kFrameLimit = 30000;  // the bot wins the stage well before this

fs::path WorkFolder() { return fs::temp_directory_path() / ("tandrelle-autoplay-bench-" + std::to_string(getpid())); }

// Plays the stage for `frames` frames; true when the process ended cleanly.
bool PlayFrames(int frames, const fs::path& dumpFile, double* peakResidentMiB = nullptr) {
    const fs::path data = WorkFolder() / "data";
    fs::remove_all(data);
    std::vector<std::string> arguments = {TANDRELLE_EXECUTABLE, "--headless", "--seed", kSeed, "--start", kStage,
                                          "--autoplay", "--frames", std::to_string(frames), "--data-dir",
                                          data.string()};
    if (!dumpFile.empty()) {
        arguments.push_back("--dump-state");
        arguments.push_back(dumpFile.string());
    }
    return bench_process::RunProcess(arguments, peakResidentMiB) == 0;
}

bool GameHasEndedAfter(int frames) {
    const fs::path dump = WorkFolder() / "state.json";
    if (!PlayFrames(frames, dump)) return false;
    std::ifstream file(dump);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return text.find("\"result\": {") != std::string::npos;
}

// The first frame after which the game has ended; 0 when it does not end within the limit.
int FramesToGameEnd() {
    if (!GameHasEndedAfter(kFrameLimit)) return 0;
    int notEnded = 0, ended = kFrameLimit;
    while (ended - notEnded > 1) {
        const int middle = (notEnded + ended) / 2;
        (GameHasEndedAfter(middle) ? ended : notEnded) = middle;
    }
    return ended;
}

void BM_AutoplayStage(benchmark::State& state) {
    static const int frames = FramesToGameEnd();
    if (frames == 0) {
        state.SkipWithError("the bot did not finish the stage");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        if (!PlayFrames(frames, {}, &peak)) {
            state.SkipWithError("tandrelle did not run cleanly");
            break;
        }
    }
    state.counters["frames"] = frames;
    state.counters["peak_resident_MiB"] = peak;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate);
    fs::remove_all(WorkFolder());
}

constexpr int kProcessesPerCase = 5;

BENCHMARK(BM_AutoplayStage)
    ->Iterations(1)
    ->Repetitions(kProcessesPerCase)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
