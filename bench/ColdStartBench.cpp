// Cold start of the whole `tandrelle` process, headless, on the build's generated assets: from
// the process start through the game's start-up (identifier, device settings, text table,
// sounds, every sprite sheet) to the end of the first frame, with an empty data folder each
// time as on a first launch. The second case also draws that frame (as a screenshot).
// Each repetition is one process; read the median.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchProcess.h"

namespace {

namespace fs = std::filesystem;
using bench_process::RunProcess;

void RunColdStarts(benchmark::State& state, bool drawFirstFrame) {
    const fs::path root = fs::temp_directory_path() / ("tandrelle-cold-start-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(root);
        std::vector<std::string> arguments = {TANDRELLE_EXECUTABLE, "--headless", "--frames", "1",
                                              "--data-dir", (root / "data").string()};
        if (drawFirstFrame) {
            arguments.push_back("--screenshot");
            arguments.push_back((root / "first-frame.png").string());
        }
        state.ResumeTiming();
        if (RunProcess(arguments) != 0) {
            state.SkipWithError("tandrelle did not start and end cleanly");
            break;
        }
    }
    fs::remove_all(root);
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

}  // namespace

BENCHMARK_MAIN();
