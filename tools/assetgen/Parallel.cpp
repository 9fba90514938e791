/*
 * Shares indices among up to four threads, the caller included, through one atomic counter that
 * hands out each index once.
 */
#include "tools/assetgen/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace assetgen {
namespace {

constexpr unsigned kMaxThreads = 4;

}  // namespace

void parallelFor(size_t count, const std::function<void(size_t)>& task) {
    // hardware_concurrency may return 0, which the clamp raises to 1.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    threads = static_cast<unsigned>(std::min<size_t>(threads, count));
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) task(i);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is a worker too.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool) thread.join();
}

}  // namespace assetgen
