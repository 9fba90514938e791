#include "DesktopHostLaunch.h"

#include <memory>

#include "DesktopHost.h"

namespace {
std::unique_ptr<DesktopHost>& RunningHost() {
    static std::unique_ptr<DesktopHost> host;
    return host;
}
}  // namespace

void StartDesktopHost(const std::string& language, const std::string& cloudDir, const std::string& versusServer) {
    RunningHost().reset();
    DesktopHostOptions options;
    options.language = language;
    options.cloudDir = cloudDir;
    if (!versusServer.empty()) options.versusServer = ParseRelayAddress(versusServer);
    RunningHost() = std::make_unique<DesktopHost>(std::move(options));
    RunningHost()->Start();
}

void StopDesktopHost() { RunningHost().reset(); }

bool IsDesktopHostInLiveRoom() { return RunningHost() && RunningHost()->InLiveRoom(); }
