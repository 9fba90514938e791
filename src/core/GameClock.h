#pragma once
// The wall clock of the game's rules that span sessions (the play-time treasure box): seconds
// since the Unix epoch. It is the one place the game reads that clock, so tests can set it.
// Also the steady clock of the rules that follow real time even when frames stall (a live
// versus match): none until the launch installs one, so that runs without it, and tests, count
// frame time and stay deterministic.

#include <cstdint>
#include <functional>
#include <optional>

class GameClock {
public:
    using Source = std::function<int64_t()>;

    // Seconds since the Unix epoch, from the installed source (the system clock by default).
    static int64_t NowUnixSeconds();
    // Replaces the source; an empty source goes back to the system clock.
    static void SetSource(Source source);
    static void UseSystemClock() { SetSource(nullptr); }

    using SteadySource = std::function<double()>;
    // Seconds of the installed steady clock; nullopt when there is none.
    static std::optional<double> SteadySeconds();
    // Installs a steady clock; an empty source removes it.
    static void SetSteadySource(SteadySource source);
    // The system's monotonic clock, as the launch installs it.
    static double SystemSteadySeconds();
};
