#pragma once
// Our sprite sheet format, shared by the engine's loader and the asset generator: an XML plist
// with a "frames" dictionary (frame name -> {x, y, width, height} in texture pixels, origin at
// the texture's top-left) and a "metadata" dictionary {textureFileName, size "{w,h}"}. The
// texture file name is relative to the plist's folder. A sheet too large for one page spreads
// over pages that are sheets of their own: "<name>", "<name>_2", "<name>_3" ...

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

struct SheetFrameDef {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct SpriteSheetDef {
    std::string textureFile;
    int textureWidth = 0;
    int textureHeight = 0;
    std::vector<SheetFrameDef> frames;
};

// The sheet as XML plist text (keys sorted, so the output is deterministic).
std::string writeSpriteSheetPlist(const SpriteSheetDef& sheet);

// Reads a sheet from a parsed plist. False (with a log line) when the plist is not a sheet;
// frames with missing or negative fields are skipped with a log line.
bool readSpriteSheetPlist(const ValueMap& plist, SpriteSheetDef& out);

// The name of a sheet's page (1 is the first, the sheet's own name): "words_de", "words_de_2" ...
std::string sheetPageName(const std::string& sheetName, int page);

}  // namespace engine
