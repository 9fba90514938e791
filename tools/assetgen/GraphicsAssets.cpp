/*
 * Builds all sheets in memory before changing outDir, so a sheet that cannot be built leaves the
 * folder as it was, then writes the sheets in parallel and the other graphics one kind after
 * another.
 */
#include "tools/assetgen/GraphicsAssets.h"

#include <atomic>

#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/anim/AnimationWriter.h"
#include "tools/assetgen/fonts/BitmapFonts.h"
#include "tools/assetgen/images/ImageFiles.h"
#include "tools/assetgen/sheets/SheetCatalog.h"

namespace assetgen {

bool buildSpriteSheets(std::vector<BuiltSheet>& out) {
    out.clear();
    for (const SheetPlan& plan : spriteSheetPlans())
        if (!buildSheetPages(plan, out)) return false;
    return true;
}

bool writeGraphics(const std::string& outDir) {
    std::vector<BuiltSheet> sheets;
    if (!buildSpriteSheets(sheets)) return false;
    removeStaleSheetFiles(sheets, outDir);
    std::atomic<bool> ok{true};
    parallelFor(sheets.size(), [&](size_t i) {
        if (!writeSheet(sheets[i], outDir)) ok = false;
    });
    // The chain stops at the first kind that fails, while a failed sheet above stops neither the
    // other sheets nor this step.
    bool others = writeImageFiles(outDir) && writeFonts(outDir) && writeAnimations(outDir);
    return ok && others;
}

}  // namespace assetgen
