// Cold start of the whole `tandrelle` process, headless, on the build's generated assets: from
// the process start through the game's start-up (identifier, device settings, text table,
// sounds, every sprite sheet) to the end of the first frame, with an empty data folder each
// time as on a first launch. The second case also draws that frame (as a screenshot).
// Each repetition is one process; read the median.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the executable with the arguments; its exit status, or -1 when it could not start.
int RunProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
