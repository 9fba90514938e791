/*
 * Paints a sheet's frames, packs them onto one page and records where each landed, then writes the
 * page and its table. Pictures, sizes, placements and frames all share one index, which is what
 * ties a name to its rectangle. Building must succeed before writing, because a failed build
 * leaves the output as it was.
 */
#include "tools/assetgen/sheets/SpriteSheetBuilder.h"

#include <set>

#include "engine/base/Log.h"
#include "tools/assetgen/Output.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/sheets/RectPacker.h"

namespace assetgen {
namespace {

constexpr const char* kTag = "assetgen";
constexpr int kPadding = 2;

bool namesAreUnique(const SheetPlan& plan) {
    std::set<std::string> seen;
    for (const FrameArt& frame : plan.frames)
        if (!seen.insert(frame.name).second) {
            engine::Log::debug(kTag, "sheet %s: frame %s drawn twice", plan.name.c_str(), frame.name.c_str());
            return false;
        }
    return true;
}

}  // namespace

std::string sheetPlistPath(const std::string& sheetName) { return "pList/" + sheetName + ".plist"; }

bool buildSheet(const SheetPlan& plan, BuiltSheet& out) {
    // Checked first, so a repeated name fails before any painting is done.
    if (!namesAreUnique(plan)) return false;
    std::vector<Canvas> pictures(plan.frames.size());
    // The vector is sized beforehand so that each task assigns only its own slot without locking.
    // Paint functions may run at the same time, so state they share must allow for that.
    parallelFor(plan.frames.size(), [&](size_t i) { pictures[i] = plan.frames[i].paint(); });

    std::vector<PackSize> sizes;
    for (const Canvas& picture : pictures) sizes.push_back({picture.width(), picture.height()});
    PackResult packed = packRects(sizes, kMaxPageSide, kPadding);
    if (!packed.fits) {
        engine::Log::debug(kTag, "sheet %s: %zu frames do not fit one %d page", plan.name.c_str(), pictures.size(), kMaxPageSide);
        return false;
    }
    out.name = plan.name;
    out.page = Canvas(packed.pageWidth, packed.pageHeight);
    // Clears frames left from an earlier build, since the loop below appends.
    out.definition = {};
    out.definition.textureFile = plan.name + ".webp";
    out.definition.textureWidth = packed.pageWidth;
    out.definition.textureHeight = packed.pageHeight;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const PackPlacement& at = packed.placements[i];
        out.page.draw(pictures[i], at.x, at.y);
        // Stores the picture's own size and its padded position, so the empty border stays outside
        // the frame.
        out.definition.frames.push_back({plan.frames[i].name, at.x, at.y, pictures[i].width(), pictures[i].height()});
    }
    return true;
}

bool writeSheet(const BuiltSheet& sheet, const std::string& outDir) {
    std::string plist = joinPath(outDir, sheetPlistPath(sheet.name));
    std::string page = joinPath(outDir, "pList/" + sheet.definition.textureFile);
    // The page goes first; if that fails, the table is not written.
    return writePicture(page, sheet.page) && writeTextFile(plist, engine::writeSpriteSheetPlist(sheet.definition));
}

}  // namespace assetgen
