// Cost of saving and loading the player's progress: FileManager writing "userInfo.json" (compact
// JSON, atomic replace) and reading it back, for a player who has played all 4,000 stages, so
// the star list has 4,000 entries. The save is timed twice: written on the calling thread, and
// handed to the file writer thread as the game does, where the engine thread's share
// (engine_thread_ms, the manual time) and the writer's wall time until the file is on the disk
// (writer_ms) are reported apart.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/FileWriterThread.h"
#include "persistence/FileManager.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kStages = 4000;

UserInfo PlayerWithEveryStage() {
    UserInfo user;
    user.saveCount = 25000;
    user.gold = 123456;
    user.lastAccessEventTime = 1700000000;
    user.ballList.fill(true);
    for (int stage = 0; stage < kStages; ++stage) user.starList.push_back(1 + stage % 3);
    return user;
}

// A temporary writable directory for the run, removed at the end.
class TempDataDir {
public:
    TempDataDir() {
        engine::Log::setEcho(false);
        engine::FileUtils::getInstance()->setWritablePath(folder_.path());
    }

private:
    test_support::TempFolder folder_{"tandrelle-bench"};
};

void BM_WriteUserFile(benchmark::State& state) {
    TempDataDir dir;
    const UserInfo user = PlayerWithEveryStage();
    FileManager* files = FileManager::GetInstance();
    for (auto _ : state) benchmark::DoNotOptimize(files->WriteUserFile(user));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(files->ParseUserFile_ToStr(user).size()));
}
BENCHMARK(BM_WriteUserFile)->Unit(benchmark::kMicrosecond);

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WriteUserFileOffTheFrame(benchmark::State& state) {
    TempDataDir dir;
    const UserInfo user = PlayerWithEveryStage();
    FileManager* files = FileManager::GetInstance();
    engine::FileWriterThread::start();
    double engineSeconds = 0, writerSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(files->WriteUserFile(user));
        double handedOver = SecondsSince(start);
        engine::FileWriterThread::drain();
        writerSeconds += SecondsSince(start);
        engineSeconds += handedOver;
        state.SetIterationTime(handedOver);
    }
    engine::FileWriterThread::stop();
    const double saves = static_cast<double>(state.iterations());
    state.counters["engine_thread_ms"] = engineSeconds * 1e3 / saves;
    state.counters["writer_ms"] = writerSeconds * 1e3 / saves;
}
BENCHMARK(BM_WriteUserFileOffTheFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReadUserFile(benchmark::State& state) {
    TempDataDir dir;
    FileManager* files = FileManager::GetInstance();
    files->WriteUserFile(PlayerWithEveryStage());
    for (auto _ : state) {
        auto user = files->ReadUserFile();
        if (!user || user->starList.size() != kStages) state.SkipWithError("the save did not read back");
        benchmark::DoNotOptimize(user);
    }
}
BENCHMARK(BM_ReadUserFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
