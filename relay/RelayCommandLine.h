#pragma once
// The relay program's command line: --port N (required; 0 picks a free port), --bind ADDRESS
// (default 127.0.0.1), --reconnect-grace SECONDS, --join-deadline SECONDS, --max-clients N,
// --max-per-address N, --metrics-port N, --help.

#include <string>

#include "RelayServer.h"

namespace relay {

struct RelayCommandLine {
    RelayServerOptions options;
    bool help = false;
    std::string error;  // empty when the line is good
};

RelayCommandLine ParseRelayCommandLine(int argc, const char* const argv[]);
const char* RelayUsageText();

}  // namespace relay
