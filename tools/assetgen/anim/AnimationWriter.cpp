/*
 * Turns each animation description into a skeleton file, an atlas and the atlas's page.
 * buildAnimationAtlas collects the regions the parts use, paints them in one language, packs them
 * and records where each landed; writeAtlas saves that result. writeAnimations runs one task per
 * animation, writing the English atlas and the skeleton first and then the other languages when a
 * region has words. The tasks share only a success flag.
 */
#include "tools/assetgen/anim/AnimationWriter.h"

#include <atomic>
#include <set>

#include "engine/base/Log.h"
#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/Output.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/anim/AnimationRegions.h"
#include "tools/assetgen/sheets/RectPacker.h"

namespace assetgen {
namespace {

constexpr const char* kTag = "assetgen";
// The limit handed to the packer; regions that do not fit one page fail the animation, as no
// second page is started.
constexpr int kMaxAtlasPage = 1024;

// The set drops repeats, so a region shown by several parts is packed once, and its sorted order
// gives the packer the same input on each run. Parts without a region are passed over.
std::set<std::string> regionNames(const engine::AnimationFileDef& file) {
    std::set<std::string> names;
    for (const engine::AnimationDef& animation : file.animations)
        for (const engine::AnimationPartDef& part : animation.parts)
            if (!part.region.empty()) names.insert(part.region);
    return names;
}

bool hasWords(const AnimationFileSpec& spec) {
    for (const std::string& name : regionNames(spec.file))
        if (animationRegionHasWords(name)) return true;
    return false;
}

bool writeAtlas(const AnimationFileSpec& spec, const std::string& languageCode, const std::string& outDir) {
    engine::AtlasDef atlas;
    Canvas page;
    const std::string name = spec.name + languageSuffix(languageCode);
    // The build must come first: it fills in atlas.pageFile, which the next operand uses. The &&
    // evaluates left to right and stops at a failure, so no atlas is written for a page that could
    // not be.
    return buildAnimationAtlas(spec, atlas, page, languageCode) &&
           writePicture(joinPath(outDir, "spine/" + atlas.pageFile), page) &&
           writeTextFile(joinPath(outDir, "spine/" + name + ".atlas"), engine::writeAtlas(atlas));
}

}  // namespace

bool buildAnimationAtlas(const AnimationFileSpec& spec, engine::AtlasDef& atlas, Canvas& page,
                         const std::string& languageCode) {
    // The three lists and the packer's placements share one index per region.
    std::vector<std::string> names;
    std::vector<Canvas> pictures;
    std::vector<PackSize> sizes;
    for (const std::string& name : regionNames(spec.file)) {
        if (!hasAnimationRegion(name)) {
            engine::Log::debug(kTag, "animation %s: unknown region %s", spec.name.c_str(), name.c_str());
            return false;
        }
        names.push_back(name);
        pictures.push_back(paintAnimationRegion(name, languageCode));
        sizes.push_back({pictures.back().width(), pictures.back().height()});
    }
    PackResult packed = packRects(sizes, kMaxAtlasPage, 2);
    if (!packed.fits) {
        engine::Log::debug(kTag, "animation %s: regions do not fit one page", spec.name.c_str());
        return false;
    }
    // Clears what the caller's atlas held before, since regions are appended below.
    atlas = {};
    atlas.pageFile = spec.name + languageSuffix(languageCode) + ".png";
    atlas.pageWidth = packed.pageWidth;
    atlas.pageHeight = packed.pageHeight;
    page = Canvas(packed.pageWidth, packed.pageHeight);
    for (size_t i = 0; i < names.size(); ++i) {
        const PackPlacement& at = packed.placements[i];
        page.draw(pictures[i], at.x, at.y);
        atlas.regions.push_back({names[i], at.x, at.y, pictures[i].width(), pictures[i].height()});
    }
    return true;
}

bool writeAnimations(const std::string& outDir) {
    std::vector<AnimationFileSpec> specs = animationFiles();
    std::atomic<bool> ok{true};
    parallelFor(specs.size(), [&](size_t i) {
        const AnimationFileSpec& spec = specs[i];
        // If the English atlas fails, the skeleton is not written. The other languages are still
        // tried, because writeAtlas stands left of && in their loop.
        bool written =
            writeAtlas(spec, kEnglishCode, outDir) &&
            writeTextFile(joinPath(outDir, "spine/" + spec.name + ".json"), engine::writeAnimationJson(spec.file));
        // An animation showing words gets an atlas per language beside the English one; its
        // skeleton is the same for all.
        if (hasWords(spec))
            for (const std::string& code : languageCodes())
                if (code != kEnglishCode) written = writeAtlas(spec, code, outDir) && written;
        // Tasks only ever lower the flag, so the order in which they finish does not matter.
        if (!written) ok = false;
    });
    return ok;
}

}  // namespace assetgen
