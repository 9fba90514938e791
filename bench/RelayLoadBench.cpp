// The relay under load: 1,000 well-behaved players in 500 rooms, each sending a status every
// 100 ms for 30 s (TANDRELLE_RELAY_LOAD_SECONDS overrides, at most 50), spread over four
// processes, plus 50 misbehaving players in a fifth that start once the rooms are full. Checks
// that no status reaches another room and none is lost between well-behaved opponents, and
// reports the median and 99th-percentile delay from sender to receiver through the relay and
// the relay's peak resident memory. Loopback only; the relay runs on a free port.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RelayLoadWorker.h"
#include "tests/support/RelayAttacker.h"
#include "RedisLink.h"
#include "RelayProcess.h"
#include "tests/support/RedisServerProcess.h"

// Runs one binary in two roles: main either becomes a worker full of simulated players or runs the
// benchmark, which starts the relay and spawns copies of itself as workers. The benchmark and its
// workers exchange only command-line arguments, exit codes and result files, so it waits for the
// workers to exit before it reads the files. The totals become counters, and a failed worker or a
// lost or crossed status marks the run as an error.
extern char** environ;

namespace {

constexpr int kGoodWorkers = 4;
// Worker w gets numbers w * 250 to w * 250 + 249, so the good players span 0 to 999 and fit the
// 10-bit sender field of a status.
constexpr int kPlayersPerWorker = 250;
constexpr int kMisbehaving = 50;
constexpr auto kMisbehavingStartDelay = std::chrono::seconds(3);
constexpr const char* kWorkerFlag = "--relay-load-worker";

// Text that is not a number reads as 0 and becomes 1 second. The upper bound keeps sequence
// numbers unique: 50 s at one status per 0.1 s makes 500, within the 512 that 9 bits hold.
double StatusSeconds() {
    const char* text = std::getenv("TANDRELLE_RELAY_LOAD_SECONDS");
    const double seconds = text ? std::atof(text) : 30;
    return std::clamp(seconds, 1.0, 50.0);
}

pid_t StartWorker(uint16_t port, int first, int count, const char* kind, double seconds, const std::string& result) {
    std::vector<std::string> arguments = {"/proc/self/exe", kWorkerFlag, std::to_string(port), std::to_string(first),
                                          std::to_string(count), kind, std::to_string(seconds), result};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

struct Totals {
    int players = 0, pairedWithGood = 0;
    long sent = 0, received = 0, lost = 0, gaps = 0, crossed = 0;
    std::vector<float> delays;
    std::vector<float> pairTimes;
};

struct PlayerLine {
    int opponent, sent, received, gaps, crossed;
};

void ReadResults(const std::vector<std::string>& files, Totals& totals) {
    std::map<int, PlayerLine> players;
    for (const std::string& file : files) {
        std::ifstream in(file);
        std::string word;
        while (in >> word) {
            if (word == "delay" || word == "pair") {
                float ms = 0;
                in >> ms;
                (word == "delay" ? totals.delays : totals.pairTimes).push_back(ms);
            } else if (word == "player") {
                int number = 0;
                PlayerLine line{};
                in >> number >> line.opponent >> line.sent >> line.received >> line.gaps >> line.crossed;
                players[number] = line;
            }
        }
    }
    for (const auto& [number, line] : players) {
        ++totals.players;
        totals.sent += line.sent;
        totals.received += line.received;
        totals.gaps += line.gaps;
        totals.crossed += line.crossed;
        auto opponent = players.find(line.opponent);
        if (opponent == players.end()) continue;
        ++totals.pairedWithGood;
        totals.lost += std::max(0, opponent->second.sent - line.received);
    }
}

// Reorders the values in place instead of sorting them fully. The index is rounded down, so 0.5 of
// 4 values picks index 2, and a fraction of 1 is held to the last value.
double Percentile(std::vector<float>& values, double fraction) {
    if (values.empty()) return 0;
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[at];
}

void BM_RelayUnderLoad(benchmark::State& state) {
    const double seconds = StatusSeconds();
    for (auto _ : state) {
        relay::RelayProcess relay({"--max-clients", "1200"});
        if (relay.Port() == 0) {
            state.SkipWithError("the relay did not start");
            return;
        }
        const std::string folder = "/tmp/tandrelle-relay-load-" + std::to_string(getpid());
        std::system(("mkdir -p " + folder).c_str());
        std::vector<pid_t> workers;
        std::vector<std::string> results;
        for (int w = 0; w < kGoodWorkers; ++w) {
            results.push_back(folder + "/good" + std::to_string(w) + ".txt");
            workers.push_back(StartWorker(relay.Port(), w * kPlayersPerWorker, kPlayersPerWorker, "good", seconds, results.back()));
        }
        std::this_thread::sleep_for(kMisbehavingStartDelay);
        workers.push_back(StartWorker(relay.Port(), kGoodWorkers * kPlayersPerWorker, kMisbehaving, "bad", seconds,
                                      folder + "/bad.txt"));
        int failedWorkers = 0;
        for (pid_t worker : workers) {
            int status = 0;
            if (worker < 0 || waitpid(worker, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
                ++failedWorkers;
        }
        const long peakKiB = relay.PeakMemoryKiB();
        const std::vector<std::string> lines = relay.Lines();
        Totals totals;
        ReadResults(results, totals);
        std::system(("rm -rf " + folder).c_str());

        const long dropped = std::count_if(lines.begin(), lines.end(),
                                           [](const std::string& line) { return line.find("dropped:") != std::string::npos; });
        state.counters["players"] = totals.players;
        state.counters["paired_good"] = totals.pairedWithGood;
        state.counters["statuses"] = static_cast<double>(totals.received);
        state.counters["lost"] = static_cast<double>(totals.lost + totals.gaps);
        state.counters["crossed"] = static_cast<double>(totals.crossed);
        state.counters["bad_dropped"] = static_cast<double>(dropped);
        state.counters["delay_median_ms"] = Percentile(totals.delays, 0.5);
        state.counters["delay_p99_ms"] = Percentile(totals.delays, 0.99);
        state.counters["relay_peak_MiB"] = peakKiB / 1024.0;
        if (failedWorkers) state.SkipWithError("a worker process failed");
        else if (totals.crossed || totals.lost || totals.gaps) state.SkipWithError("statuses crossed rooms or were lost");
    }
}

// Wall time is used because the load runs in other processes while this one mostly sleeps or
// waits.
BENCHMARK(BM_RelayUnderLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// CPU seconds the process has used so far (user and system), from /proc.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index)
        if (index >= 14) ticks += std::atof(field.c_str());
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A connect storm: 4,000 well-behaved players, each from an address of its own, connect within
// one second (eight processes of 500), pair, and send statuses for 3 s; with the argument 1 an
// attacker meanwhile holds idle connections from one address and sprays unanswered CONNECT
// datagrams from another. Reports the time from connecting to being paired (median, 99th
// percentile), the players never paired, the status delay through the relay and the relay's CPU.
void BM_RelayConnectStorm(benchmark::State& state) {
    constexpr int kStormWorkers = 8, kStormPlayersPerWorker = 500;
    constexpr double kStormStatusSeconds = 3;
    const bool attacked = state.range(0) != 0;
    for (auto _ : state) {
        relay::RelayProcess relay({"--max-clients", "4095"});
        if (relay.Port() == 0) {
            state.SkipWithError("the relay did not start");
            return;
        }
        const std::string folder = "/tmp/tandrelle-relay-storm-" + std::to_string(getpid());
        std::system(("mkdir -p " + folder).c_str());
        std::vector<pid_t> workers;
        std::vector<std::string> results;
        const double cpuBefore = CpuSeconds(relay.Pid());
        // The attack is under way before the honest players come.
        if (attacked) workers.push_back(StartWorker(relay.Port(), 0, 0, "attack", kStormStatusSeconds + 12, ""));
        if (attacked) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        for (int w = 0; w < kStormWorkers; ++w) {
            results.push_back(folder + "/storm" + std::to_string(w) + ".txt");
            workers.push_back(StartWorker(relay.Port(), w * kStormPlayersPerWorker, kStormPlayersPerWorker, "good",
                                          kStormStatusSeconds, results.back()));
        }
        int failedWorkers = 0;
        for (pid_t worker : workers) {
            int status = 0;
            if (worker < 0 || waitpid(worker, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
                ++failedWorkers;
        }
        const double cpuSeconds = CpuSeconds(relay.Pid()) - cpuBefore;
        Totals totals;
        ReadResults(results, totals);
        std::system(("rm -rf " + folder).c_str());
        state.counters["players"] = totals.players;
        state.counters["unpaired"] = totals.players - static_cast<double>(totals.pairTimes.size());
        state.counters["pair_median_ms"] = Percentile(totals.pairTimes, 0.5);
        state.counters["pair_p99_ms"] = Percentile(totals.pairTimes, 0.99);
        state.counters["delay_p99_ms"] = Percentile(totals.delays, 0.99);
        state.counters["relay_cpu_s"] = cpuSeconds;
        state.counters["relay_cpu_ms_per_player"] = totals.players ? cpuSeconds * 1000 / totals.players : 0;
        if (failedWorkers) state.SkipWithError("a worker process failed");
    }
}

BENCHMARK(BM_RelayConnectStorm)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

long long RedisCommandsProcessed(relay::RedisLink& redis) {
    std::optional<relay::RedisReply> info = redis.Command({"INFO", "stats"});
    if (!info) return 0;
    const std::string key = "total_commands_processed:";
    const size_t at = info->text.find(key);
    return at == std::string::npos ? 0 : std::atoll(info->text.c_str() + at + key.size());
}

// The same storm on a fleet: 8,000 players connect within a few seconds to four relays sharing
// one Redis (sixteen processes of 500, each process on one relay), are paired through the shared
// queue, move to the relay of their match and send statuses for 3 s. Reports what the single
// relay's storm reports, the statuses lost or crossed, every relay's CPU, and Redis's CPU and
// commands a second; cpu per player against BM_RelayConnectStorm/0 is the fleet's cost.
void BM_RelayFleetStorm(benchmark::State& state) {
    constexpr int kRelays = 4, kStormWorkers = 16, kStormPlayersPerWorker = 500;
    constexpr double kStormStatusSeconds = 3;
    for (auto _ : state) {
        relay_test::RedisServerProcess redis;
        std::vector<std::unique_ptr<relay::RelayProcess>> relays;
        for (int r = 0; r < kRelays && redis.Running(); ++r)
            relays.push_back(std::make_unique<relay::RelayProcess>(
                std::vector<std::string>{"--max-clients", "4095", "--redis", redis.Address()}));
        if (!redis.Running() || std::any_of(relays.begin(), relays.end(), [](const auto& r) { return !r->Port(); })) {
            state.SkipWithError("redis or a relay did not start");
            return;
        }
        relay::RedisLink redisLink({"127.0.0.1", redis.Port()}, std::chrono::milliseconds(1000));
        const std::string folder = "/tmp/tandrelle-relay-fleet-" + std::to_string(getpid());
        std::system(("mkdir -p " + folder).c_str());
        std::vector<double> cpuBefore;
        for (const auto& relay : relays) cpuBefore.push_back(CpuSeconds(relay->Pid()));
        const double redisCpuBefore = CpuSeconds(redis.Pid());
        const long long commandsBefore = RedisCommandsProcessed(redisLink);
        const auto start = std::chrono::steady_clock::now();
        std::vector<pid_t> workers;
        std::vector<std::string> results;
        for (int w = 0; w < kStormWorkers; ++w) {
            results.push_back(folder + "/fleet" + std::to_string(w) + ".txt");
            workers.push_back(StartWorker(relays[w % kRelays]->Port(), w * kStormPlayersPerWorker, kStormPlayersPerWorker,
                                          "good", kStormStatusSeconds, results.back()));
        }
        int failedWorkers = 0;
        for (pid_t worker : workers) {
            int status = 0;
            if (worker < 0 || waitpid(worker, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
                ++failedWorkers;
        }
        const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double relayCpu = 0, busiestRelayCpu = 0;
        for (size_t r = 0; r < relays.size(); ++r) {
            const double cpu = CpuSeconds(relays[r]->Pid()) - cpuBefore[r];
            relayCpu += cpu;
            busiestRelayCpu = std::max(busiestRelayCpu, cpu);
        }
        const double redisCpu = CpuSeconds(redis.Pid()) - redisCpuBefore;
        const long long commands = RedisCommandsProcessed(redisLink) - commandsBefore;
        Totals totals;
        ReadResults(results, totals);
        std::system(("rm -rf " + folder).c_str());
        state.counters["players"] = totals.players;
        state.counters["unpaired"] = totals.players - static_cast<double>(totals.pairTimes.size());
        state.counters["lost"] = static_cast<double>(totals.lost + totals.gaps);
        state.counters["crossed"] = static_cast<double>(totals.crossed);
        state.counters["pair_median_ms"] = Percentile(totals.pairTimes, 0.5);
        state.counters["pair_p99_ms"] = Percentile(totals.pairTimes, 0.99);
        state.counters["delay_p99_ms"] = Percentile(totals.delays, 0.99);
        state.counters["relays_cpu_s"] = relayCpu;
        state.counters["busiest_relay_cpu_s"] = busiestRelayCpu;
        state.counters["relay_cpu_ms_per_player"] = totals.players ? relayCpu * 1000 / totals.players : 0;
        state.counters["redis_cpu_s"] = redisCpu;
        state.counters["redis_ops_per_s"] = commands / wallSeconds;
        if (failedWorkers) state.SkipWithError("a worker process failed");
        else if (totals.crossed || totals.lost || totals.gaps) state.SkipWithError("statuses crossed rooms or were lost");
    }
}

BENCHMARK(BM_RelayFleetStorm)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc == 8 && std::string(argv[1]) == kWorkerFlag) {
        if (std::string(argv[5]) == "attack") {
            if (enet_initialize() != 0) return 3;
            {
                // 50 idle connections and 4,000 unanswered CONNECT datagrams a second.
                RelayAttacker attacker(static_cast<uint16_t>(std::atoi(argv[2])), 50, 4000);
                std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[6])));
            }
            enet_deinitialize();
            return 0;
        }
        const bool good = std::string(argv[5]) == "good";
        return relay_load::RunWorker(static_cast<uint16_t>(std::atoi(argv[2])), std::atoi(argv[3]), std::atoi(argv[4]),
                                     good ? relay_load::Behaviour::Good : relay_load::Behaviour::Garbage,
                                     std::atof(argv[6]), argv[7]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
