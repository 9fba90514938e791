#pragma once
// Turns a sheet's pictures into one packed page plus its frame table, and writes both as
// "pList/<name>.plist" and "pList/<name>.webp".

#include <string>

#include "engine/formats/SpriteSheetFormat.h"
#include "tools/assetgen/sheets/FrameArt.h"

namespace assetgen {

constexpr int kMaxPageSide = 2048;

struct SheetPlan {
    std::string name;  // "block" for pList/block.plist
    FrameArtList frames;
};

struct BuiltSheet {
    std::string name;
    engine::SpriteSheetDef definition;
    Canvas page;
};

std::string sheetPlistPath(const std::string& sheetName);
// Draws every picture (in parallel) and packs them. False, with a log line, when they do not fit
// one page or a name repeats.
bool buildSheet(const SheetPlan& plan, BuiltSheet& out);
bool writeSheet(const BuiltSheet& sheet, const std::string& outDir);

}  // namespace assetgen
