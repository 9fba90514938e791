#pragma once
// Keeps a window's frames on a fixed beat (60 per second): waits out what is left of each
// frame's interval. After a stall of several frames it starts a new beat instead of rushing to
// catch up, since every frame advances the game by the same fixed interval anyway.

#include <cstdint>

namespace engine {

class FramePacer {
public:
    explicit FramePacer(double intervalSeconds);

    // Sleeps until the next frame is due.
    void waitForNextFrame();
    // Forgets the beat (after the loop has been idle, e.g. in the background).
    void restart();

private:
    double interval_;
    uint64_t ticksPerSecond_;
    uint64_t nextDue_;
};

}  // namespace engine
