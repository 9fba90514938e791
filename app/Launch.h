#pragma once
// Runs the executable for a parsed command line: sets the engine up, opens the window (or runs
// headless), starts the application, runs the frames and writes the requested outputs.

#include "app/AppOptions.h"

namespace tandrelle {

// Exit codes of the executable.
constexpr int kExitOk = 0;
constexpr int kExitOutputFailed = 1;  // a screenshot or the state dump could not be written
constexpr int kExitBadUsage = 2;      // the command line or a file it names is unusable

int launch(const AppOptions& options);

}  // namespace tandrelle
