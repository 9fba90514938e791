#pragma once
// Checks of the folders the command line names, made before any window opens so that a wrong
// folder stops the program with one clear line instead of a black screen.

#include <string>

namespace tandrelle {

// What keeps `folder` from being a generated asset folder (missing, not a folder, or without
// the sprite sheets and the text table the game loads); empty when it is one.
std::string describeAssetFolderProblem(const std::string& folder);

// Why the game cannot keep its files in `folder` (it cannot be created, or a file cannot be
// written there); empty when it can. Creates the folder when it is missing.
std::string describeDataFolderProblem(const std::string& folder);

}  // namespace tandrelle
