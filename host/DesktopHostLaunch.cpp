/*
 * Holds the process's single host in a function-local pointer that every function here goes
 * through; with no host running, the queries answer false or an empty string.
 */
#include "host/DesktopHostLaunch.h"

#include <memory>

namespace {
std::unique_ptr<DesktopHost>& RunningHost() {
    static std::unique_ptr<DesktopHost> host;
    return host;
}
}  // namespace

void StartDesktopHost(DesktopHostOptions options) {
    // Destroys the old host before the new one is built; the assignment alone would let the two
    // overlap.
    RunningHost().reset();
    RunningHost() = std::make_unique<DesktopHost>(std::move(options));
    RunningHost()->Start();
}

void StopDesktopHost() { RunningHost().reset(); }

bool IsDesktopHostInLiveRoom() { return RunningHost() && RunningHost()->InLiveRoom(); }

std::string DesktopHostLiveMatchRelay() { return RunningHost() ? RunningHost()->LiveMatchRelay() : ""; }
void ServiceDesktopHostConnections() {
    if (RunningHost()) RunningHost()->ServiceConnections();
}
