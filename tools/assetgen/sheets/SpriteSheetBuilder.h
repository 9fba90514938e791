#pragma once
// Turns a sheet's pictures into one packed page plus its frame table, and writes both as
// "pList/<name>.plist" and "pList/<name>.webp". A paged sheet whose pictures do not fit one page
// spreads them over pages "<name>", "<name>_2", "<name>_3" ..., each a sheet of its own.

#include <string>

#include "engine/formats/SpriteSheetFormat.h"
#include "tools/assetgen/sheets/FrameArt.h"

namespace assetgen {

constexpr int kMaxPageSide = 2048;

struct SheetPlan {
    std::string name;  // "block" for pList/block.plist
    FrameArtList frames;
    bool paged = false;  // may spread over several pages (the game loads every page there is)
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
// Like buildSheet, appending one sheet per page; a plan that is not paged must fit one page.
bool buildSheetPages(const SheetPlan& plan, std::vector<BuiltSheet>& out);
// The name of a paged sheet's page (1 is the first): "words_de", "words_de_2" ...
std::string sheetPageName(const std::string& sheetName, int page);
bool writeSheet(const BuiltSheet& sheet, const std::string& outDir);

}  // namespace assetgen
