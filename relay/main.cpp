// `tandrelle-relay`: pairs the versus players of running games into rooms and carries their
// match between them. Prints "tandrelle-relay listening on ADDRESS:PORT" once it is ready (and the
// metrics address when asked for), then one line per match, per refused or dropped client and
// per burst of connections that never joined; stops on SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RelayCommandLine.h"
#include "RelayServer.h"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

}  // namespace

int main(int argc, char** argv) {
    relay::RelayCommandLine parsed = relay::ParseRelayCommandLine(argc, argv);
    if (parsed.help) {
        std::printf("%s", relay::RelayUsageText());
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tandrelle-relay: %s\n%s", parsed.error.c_str(), relay::RelayUsageText());
        return 2;
    }
    std::string error;
    std::unique_ptr<relay::RelayServer> server = relay::RelayServer::Open(parsed.options, error);
    if (!server) {
        std::fprintf(stderr, "tandrelle-relay: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::printf("tandrelle-relay listening on %s:%u\n", parsed.options.bindAddress.c_str(), server->Port());
    if (server->MetricsPort() != 0) std::printf("metrics on http://127.0.0.1:%u/metrics\n", server->MetricsPort());
    std::fflush(stdout);
    server->Run(stopRequested);
    return 0;
}
