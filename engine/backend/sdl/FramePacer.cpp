/*
 * Holds the frame loop to a beat by sleeping, then polling, until a due time kept in performance
 * counter ticks.
 */
#include "engine/backend/sdl/FramePacer.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

constexpr double kMaxLagFrames = 5.0;

}  // namespace

FramePacer::FramePacer(double intervalSeconds)
    : interval_(intervalSeconds > 0.0 ? intervalSeconds : 1.0 / 60.0),
      ticksPerSecond_(SDL_GetPerformanceFrequency()),
      nextDue_(SDL_GetPerformanceCounter()) {}

void FramePacer::restart() { nextDue_ = SDL_GetPerformanceCounter(); }

void FramePacer::waitForNextFrame() {
    auto intervalTicks = static_cast<uint64_t>(interval_ * double(ticksPerSecond_));
    // Counting from the last due time rather than from now keeps small delays from adding up.
    nextDue_ += intervalTicks;
    uint64_t now = SDL_GetPerformanceCounter();
    // At 60 frames per second this is more than about 83 ms late; the beat then restarts at now
    // without waiting.
    if (now > nextDue_ + static_cast<uint64_t>(kMaxLagFrames * double(intervalTicks))) {
        nextDue_ = now;
        return;
    }
    while (now < nextDue_) {
        auto remainingMs = static_cast<Uint32>((nextDue_ - now) * 1000 / ticksPerSecond_);
        // Sleep most of the wait; the last millisecond is polled, as sleeps overshoot.
        if (remainingMs > 1) SDL_Delay(remainingMs - 1);
        now = SDL_GetPerformanceCounter();
    }
}

}  // namespace engine
