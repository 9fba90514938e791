/*
 * Keeps two replaceable time sources and answers each query from the installed function. With none
 * installed, wall time falls back to the system clock and steady time is reported as absent.
 */
#include "core/GameClock.h"

#include <chrono>

namespace {

GameClock::Source& InstalledSource() {
    // Created on first use, so a call during static initialisation still finds it ready.
    static GameClock::Source source;
    return source;
}

int64_t SystemUnixSeconds() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

GameClock::SteadySource& InstalledSteadySource() {
    static GameClock::SteadySource source;
    return source;
}

}  // namespace

int64_t GameClock::NowUnixSeconds() {
    const Source& source = InstalledSource();
    return source ? source() : SystemUnixSeconds();
}

void GameClock::SetSource(Source source) { InstalledSource() = std::move(source); }

std::optional<double> GameClock::SteadySeconds() {
    const SteadySource& source = InstalledSteadySource();
    if (!source) return std::nullopt;
    return source();
}

void GameClock::SetSteadySource(SteadySource source) { InstalledSteadySource() = std::move(source); }

// The start point is arbitrary, so only differences between two readings mean anything.
double GameClock::SystemSteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
