#pragma once
// The pictures the game loads as files rather than sheet frames: the two backgrounds, the
// maker's logo and the terms-agreement pieces.

#include <string>

namespace assetgen {

bool writeImageFiles(const std::string& outDir);

}  // namespace assetgen
