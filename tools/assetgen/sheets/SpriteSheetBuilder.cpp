/*
 * Paints a sheet plan's pictures, packs them onto pages and writes each page as a picture with its
 * plist. buildSheetPages paints all frames into one vector, packRuns cuts it into consecutive
 * runs, and drawPage composes each run. Frames and pictures share their indices throughout, so
 * neither may be reordered in between. Writing and clearing out old files are separate steps for
 * the caller.
 */
#include "tools/assetgen/sheets/SpriteSheetBuilder.h"

#include <algorithm>
#include <filesystem>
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

// A run of a sheet's pictures, [first, last), packed onto one page.
struct PageRun {
    size_t first = 0;
    size_t last = 0;
    // Its placements count from 0 at first, not from the start of the sheet.
    PackResult packed;
};

std::vector<PackSize> sizesOf(const std::vector<Canvas>& pictures, size_t first, size_t last) {
    std::vector<PackSize> sizes;
    for (size_t i = first; i < last; ++i) sizes.push_back({pictures[i].width(), pictures[i].height()});
    return sizes;
}

// The index that splits [first, last) into two runs of about equal area, each at least one picture.
size_t areaMiddle(const std::vector<Canvas>& pictures, size_t first, size_t last) {
    long total = 0;
    for (size_t i = first; i < last; ++i) total += static_cast<long>(pictures[i].width()) * pictures[i].height();
    long running = 0;
    size_t middle = first;
    // Stopping at last - 1 leaves a picture for the second run. With four areas of 10, running
    // reaches 20 after two pictures, 20 * 2 equals the total, and the split falls at first + 2.
    while (middle < last - 1 && running * 2 < total) {
        running += static_cast<long>(pictures[middle].width()) * pictures[middle].height();
        ++middle;
    }
    // If all areas are 0 the loop never runs; the first run still gets one picture.
    return std::max(middle, first + 1);
}

// Packs [first, last) onto one page of kPageSide, else each half by area onto pages of its own; a
// picture too large for kPageSide alone gets a page of its own up to kMaxPageSide.
bool packRuns(const std::vector<Canvas>& pictures, size_t first, size_t last, std::vector<PageRun>& runs) {
    const bool onePicture = last - first == 1;
    PackResult packed = packRects(sizesOf(pictures, first, last), kPageSide, kPadding);
    // Only a lone picture may use the larger side; several that miss kPageSide are split instead.
    if (!packed.fits && onePicture) packed = packRects(sizesOf(pictures, first, last), kMaxPageSide, kPadding);
    if (packed.fits) {
        runs.push_back({first, last, std::move(packed)});
        return true;
    }
    // Ends the recursion, and keeps an empty range from areaMiddle, where last - 1 would wrap
    // around.
    if (last - first < 2) return false;
    const size_t middle = areaMiddle(pictures, first, last);
    // The first half is packed first, so page numbers follow frame order.
    return packRuns(pictures, first, middle, runs) && packRuns(pictures, middle, last, runs);
}

BuiltSheet drawPage(const std::string& name, const SheetPlan& plan, const std::vector<Canvas>& pictures,
                    const PageRun& run) {
    BuiltSheet out;
    out.name = name;
    out.page = Canvas(run.packed.pageWidth, run.packed.pageHeight);
    out.definition.textureFile = name + ".webp";
    out.definition.textureWidth = run.packed.pageWidth;
    out.definition.textureHeight = run.packed.pageHeight;
    for (size_t i = run.first; i < run.last; ++i) {
        // For the run [5, 8), picture 6 takes placement 1.
        const PackPlacement& at = run.packed.placements[i - run.first];
        out.page.draw(pictures[i], at.x, at.y);
        out.definition.frames.push_back({plan.frames[i].name, at.x, at.y, pictures[i].width(), pictures[i].height()});
    }
    return out;
}

}  // namespace

std::string sheetPlistPath(const std::string& sheetName) { return "pList/" + sheetName + ".plist"; }

bool buildSheetPages(const SheetPlan& plan, std::vector<BuiltSheet>& out) {
    if (!namesAreUnique(plan)) return false;
    std::vector<Canvas> pictures(plan.frames.size());
    // The vector already has its full size and each call assigns only its own element, so storing
    // results needs no lock.
    parallelFor(plan.frames.size(), [&](size_t i) { pictures[i] = plan.frames[i].paint(); });

    std::vector<PageRun> runs;
    if (!packRuns(pictures, 0, pictures.size(), runs)) {
        engine::Log::debug(kTag, "sheet %s: %zu frames do not fit pages of at most %d", plan.name.c_str(),
                           pictures.size(), kMaxPageSide);
        return false;
    }
    // Pages are appended only once every picture is placed, so a failed sheet adds nothing to out.
    for (size_t page = 0; page < runs.size(); ++page)
        out.push_back(
            drawPage(engine::sheetPageName(plan.name, static_cast<int>(page) + 1), plan, pictures, runs[page]));
    return true;
}

bool writeSheet(const BuiltSheet& sheet, const std::string& outDir) {
    std::string plist = joinPath(outDir, sheetPlistPath(sheet.name));
    std::string page = joinPath(outDir, "pList/" + sheet.definition.textureFile);
    return writePicture(page, sheet.page) && writeTextFile(plist, engine::writeSpriteSheetPlist(sheet.definition));
}

// Pass the sheets of the whole run: with one plan's pages alone, the files of all other sheets
// would be deleted.
void removeStaleSheetFiles(const std::vector<BuiltSheet>& sheets, const std::string& outDir) {
    std::set<std::string> written;
    for (const BuiltSheet& sheet : sheets) {
        written.insert(sheet.name + ".plist");
        written.insert(sheet.definition.textureFile);
    }
    std::error_code error;
    // Paths are gathered before any removal, since deleting files during the iteration could
    // affect which entries it visits.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(joinPath(outDir, "pList"), error))
        if (entry.is_regular_file() && written.count(entry.path().filename().string()) == 0)
            stale.push_back(entry.path());
    for (const std::filesystem::path& file : stale) {
        engine::Log::debug(kTag, "removing %s, a page no sheet draws any more", file.c_str());
        std::filesystem::remove(file, error);
    }
}

}  // namespace assetgen
