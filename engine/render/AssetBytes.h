#pragma once
// Reads a whole asset file found through the asset search paths, for the loaders that write
// their own log line about a missing asset (textures, sprite sheets, fonts).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// False, silently, when no search path has the file; a file that exists but cannot be read is
// logged by FileUtils.
bool readAssetBytes(const std::string& name, std::vector<uint8_t>& out);

}  // namespace engine
