#pragma once
// Applies the command line to the engine before the application starts: the writable folder,
// the asset folder and the random seed. The game options are kept for the game and logged.

#include <string>

#include "app/AppOptions.h"

namespace tandrelle {

// The assets used without --assets: those installed beside the executable
// ("<prefix>/share/tandrelle/assets" for "<prefix>/bin/tandrelle"), else the build's.
std::string defaultAssetsFolder();

// The terminal shows warnings and errors; debug lines too with --verbose or TANDRELLE_LOG=debug.
void configureLogging(const AppOptions& options);

// --data-dir, else the default data folder.
std::string dataFolderOf(const AppOptions& options);

// An error text for a folder that cannot be used (an --assets folder that is not a generated
// asset folder, a --data-dir that cannot be created or written); empty when all is set.
std::string configureFiles(const AppOptions& options);
void seedRandomness(const AppOptions& options);
void logGameOptions(const AppOptions& options);

}  // namespace tandrelle
