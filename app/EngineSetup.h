#pragma once
// Applies the command line to the engine before the application starts: the writable folder,
// the asset folder and the random seed. The game options are kept for the game and logged.

#include <string>

#include "app/AppOptions.h"

namespace tandrelle {

// The build's generated assets, used without --assets.
std::string defaultAssetsFolder();

// An error text for a folder that cannot be used (an --assets folder that is not a generated
// asset folder, a --data-dir that cannot be created or written); empty when all is set.
std::string configureFiles(const AppOptions& options);
void seedRandomness(const AppOptions& options);
void logGameOptions(const AppOptions& options);

}  // namespace tandrelle
