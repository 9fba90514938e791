#include "engine/base/CoarseWallClock.h"

#include <sys/time.h>
#include <time.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> coarseClock{false};

}  // namespace

void setCoarseWallClock(bool coarse) { coarseClock = coarse; }

}  // namespace engine

// Takes the C library's place in the whole process (the executable's definition comes first).
extern "C" int gettimeofday(struct timeval* __restrict tv, void* __restrict) noexcept {
    timespec now{};
    if (clock_gettime(engine::coarseClock ? CLOCK_REALTIME_COARSE : CLOCK_REALTIME, &now) != 0) return -1;
    tv->tv_sec = now.tv_sec;  // never null: the C library declares it so
    tv->tv_usec = static_cast<suseconds_t>(now.tv_nsec / 1000);
    return 0;
}
