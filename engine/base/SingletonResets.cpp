/*
 * Keeps the reset functions in a list ordered by registration, each held once, and empties it from
 * the back. ResetAll and ResetManagers differ only in the kinds they pass to the shared loop,
 * which takes any worker first.
 */
#include "engine/base/SingletonResets.h"

#include <algorithm>
#include <vector>

namespace engine::singleton_resets {

namespace {

struct Registered {
    Reset reset;
    Kind kind;
};

std::vector<Registered>& Resets() {
    static std::vector<Registered> resets;
    return resets;
}

auto Holding(Reset reset) {
    return [reset](const Registered& entry) { return entry.reset == reset; };
}

// The latest registered reset of one of `kinds`, or null.
Reset LatestOf(const std::vector<Kind>& kinds) {
    const std::vector<Registered>& resets = Resets();
    const auto latest = std::find_if(resets.rbegin(), resets.rend(), [&kinds](const Registered& entry) {
        return std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end();
    });
    return latest == resets.rend() ? nullptr : latest->reset;
}

// Runs the registered resets of `kinds`, the workers' first, until none is left.
void ResetKinds(const std::vector<Kind>& kinds) {
    // Each round searches the list afresh, because a reset may register or forget others while it
    // runs.
    for (;;) {
        Reset reset = LatestOf({Kind::Worker});
        if (!reset) reset = LatestOf(kinds);
        if (!reset) return;
        // Forgotten before the call, so an entry registered again during the reset stays in the
        // list and gets its own round.
        Forget(reset);
        reset();
    }
}

}  // namespace

void Register(Reset reset, Kind kind) {
    std::vector<Registered>& resets = Resets();
    if (std::none_of(resets.begin(), resets.end(), Holding(reset))) resets.push_back({reset, kind});
}

void Forget(Reset reset) { std::erase_if(Resets(), Holding(reset)); }

void ResetAll() { ResetKinds({Kind::Service, Kind::Manager}); }

void ResetManagers() { ResetKinds({Kind::Manager}); }

}  // namespace engine::singleton_resets
