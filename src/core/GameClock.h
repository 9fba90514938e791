#pragma once
// The wall clock of the game's rules that span sessions (the play-time treasure box): seconds
// since the Unix epoch. It is the one place the game reads that clock, so tests can set it.

#include <cstdint>
#include <functional>

class GameClock {
public:
    using Source = std::function<int64_t()>;

    // Seconds since the Unix epoch, from the installed source (the system clock by default).
    static int64_t NowUnixSeconds();
    // Replaces the source; an empty source goes back to the system clock.
    static void SetSource(Source source);
    static void UseSystemClock() { SetSource(nullptr); }
};
