#pragma once
// The pictures the game loads as files rather than sheet frames: the two backgrounds, the
// maker's logo, the terms-agreement pieces and the desktop icon.

#include <string>

namespace assetgen {

bool writeImageFiles(const std::string& outDir);

}  // namespace assetgen
