#pragma once
// Parsing of the `tandrelle` command line. Every flag takes its value as the next argument or
// after '=' ("--frames 120" or "--frames=120"). Unknown flags, missing or malformed values and
// stray arguments are errors with a message that names the argument.

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace tandrelle {

struct CommandLineResult {
    AppOptions options;
    std::string error;  // empty when the command line was good

    bool ok() const { return error.empty(); }
};

// `arguments` excludes the program name.
CommandLineResult parseCommandLine(const std::vector<std::string>& arguments);
CommandLineResult parseCommandLine(int argc, const char* const argv[]);

// The --start value of a start mode ("stage:5", "classic" ...; "intro" for none).
std::string describeStart(const StartMode& start);

// The --help text.
std::string usageText();

}  // namespace tandrelle
