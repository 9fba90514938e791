// The `tandrelle` executable: reads the command line and runs the game.

#include <iostream>

#include "app/CommandLine.h"
#include "app/Launch.h"

int main(int argc, char** argv) {
    tandrelle::CommandLineResult parsed = tandrelle::parseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "tandrelle: " << parsed.error << " (see tandrelle --help)\n";
        return tandrelle::kExitBadUsage;
    }
    if (parsed.options.help) {
        std::cout << tandrelle::usageText();
        return tandrelle::kExitOk;
    }
    return tandrelle::launch(parsed.options);
}
