// Cold start of the whole `tandrelle` process, headless, on the build's generated assets: from
// the process start through the game's start-up (identifier, device settings, text table,
// sounds, every sprite sheet) to the end of the first frame, with an empty data folder each
// time as on a first launch. The second case also draws that frame (as a screenshot).
// Each repetition is one process; read the median. With TANDRELLE_BASELINE_EXECUTABLE naming
// another build's `tandrelle` (an earlier state of the code, built in a folder of its own), the
// ratio case starts this build and that one in turn, in the same iterations, and reports
// this_per_baseline for the time and the peak resident memory.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchProcess.h"

namespace {

namespace fs = std::filesystem;
using bench_process::RunProcess;

fs::path WorkFolder() { return fs::temp_directory_path() / ("tandrelle-cold-start-bench-" + std::to_string(getpid())); }

// The command line of one cold start, with a data folder emptied beforehand.
std::vector<std::string> ColdStart(const std::string& executable, bool drawFirstFrame) {
    const fs::path root = WorkFolder();
    fs::remove_all(root);
    std::vector<std::string> arguments = {executable, "--headless", "--frames", "1", "--data-dir",
                                          (root / "data").string()};
    if (drawFirstFrame) {
        arguments.push_back("--screenshot");
        arguments.push_back((root / "first-frame.png").string());
    }
    return arguments;
}

void RunColdStarts(benchmark::State& state, bool drawFirstFrame) {
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<std::string> arguments = ColdStart(TANDRELLE_EXECUTABLE, drawFirstFrame);
        state.ResumeTiming();
        if (RunProcess(arguments, &peak) != 0) {
            state.SkipWithError("tandrelle did not start and end cleanly");
            break;
        }
    }
    state.counters["peak_resident_MiB"] = peak;
    fs::remove_all(WorkFolder());
}

// Seconds of one cold start, and its peak memory; negative when the process failed.
double TimeColdStart(const std::string& executable, double& peak) {
    const std::vector<std::string> arguments = ColdStart(executable, false);
    const auto start = std::chrono::steady_clock::now();
    if (RunProcess(arguments, &peak) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ColdStartToFirstFrame_Ratio(benchmark::State& state) {
    const char* baseline = std::getenv("TANDRELLE_BASELINE_EXECUTABLE");
    if (!baseline || !*baseline) {
        state.SkipWithError("set TANDRELLE_BASELINE_EXECUTABLE to compare with another build");
        return;
    }
    double thisPeak = 0, baselinePeak = 0, thisSeconds = 0, baselineSeconds = 0;
    for (auto _ : state) {
        const double own = TimeColdStart(TANDRELLE_EXECUTABLE, thisPeak);
        const double other = TimeColdStart(baseline, baselinePeak);
        if (own < 0 || other < 0) {
            state.SkipWithError("a build did not start and end cleanly");
            break;
        }
        thisSeconds += own;
        baselineSeconds += other;
    }
    state.counters["this_per_baseline"] = baselineSeconds > 0 ? thisSeconds / baselineSeconds : 0;
    state.counters["peak_this_per_baseline"] = baselinePeak > 0 ? thisPeak / baselinePeak : 0;
    fs::remove_all(WorkFolder());
}

void BM_ColdStartToFirstFrame(benchmark::State& state) { RunColdStarts(state, false); }
void BM_ColdStartToFirstDrawnFrame(benchmark::State& state) { RunColdStarts(state, true); }

constexpr int kProcessesPerCase = 15;

BENCHMARK(BM_ColdStartToFirstFrame)
    ->Iterations(1)
    ->Repetitions(kProcessesPerCase)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartToFirstDrawnFrame)
    ->Iterations(1)
    ->Repetitions(kProcessesPerCase)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartToFirstFrame_Ratio)
    ->Iterations(3)
    ->Repetitions(kProcessesPerCase)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
