#pragma once
// Turns a sheet's pictures into packed pages plus their frame tables, and writes each page as
// "pList/<page>.plist" and "pList/<page>.webp". A sheet whose pictures outgrow one page of
// kPageSide spreads them over pages "<name>", "<name>_2", "<name>_3" ..., each a sheet of its
// own that the game loads right after the first.

#include <string>
#include <vector>

#include "engine/formats/SpriteSheetFormat.h"
#include "tools/assetgen/sheets/FrameArt.h"

namespace assetgen {

// The side a page is packed within. The game decodes a whole page when a frame on it is first
// drawn, and the WebP decoder holds a full-size working copy of the page meanwhile, so smaller
// pages decode fewer pictures nobody drew and bound that transient.
constexpr int kPageSide = 1024;
// A picture larger than kPageSide gets a page of its own, up to this side.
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
// Draws every picture (in parallel) and packs them, appending one sheet per page. False, with a
// log line, when a picture is larger than kMaxPageSide or a name repeats.
bool buildSheetPages(const SheetPlan& plan, std::vector<BuiltSheet>& out);
bool writeSheet(const BuiltSheet& sheet, const std::string& outDir);
// Removes the files in "pList/" that none of these pages writes: pages an earlier run drew that
// this one does not (a sheet now on fewer pages), which the game would otherwise load after the
// sheet's last page.
void removeStaleSheetFiles(const std::vector<BuiltSheet>& sheets, const std::string& outDir);

}  // namespace assetgen
