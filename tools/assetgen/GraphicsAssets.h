#pragma once
// The graphics half of the asset tree: sprite sheets, image files, bitmap fonts and skeletal
// animations.

#include <string>
#include <vector>

#include "tools/assetgen/sheets/SpriteSheetBuilder.h"

namespace assetgen {

// Draws and packs every sprite sheet. False, with a log line, when one cannot be built.
bool buildSpriteSheets(std::vector<BuiltSheet>& out);
// Everything graphic under outDir. False when any file failed.
bool writeGraphics(const std::string& outDir);

}  // namespace assetgen
