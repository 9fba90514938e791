// assetgen OUTDIR                 writes the whole asset tree under OUTDIR
// assetgen --contact-sheet OUT.png  draws every sprite-sheet page onto one picture
// assetgen --text-sizes             prints the size each language draws each picture's words at,
//                                   against English, the most shrunk first
#include <cstdio>
#include <string>

#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/GraphicsAssets.h"
#include "tools/assetgen/Output.h"
#include "tools/assetgen/TextSizes.h"
#include "tools/assetgen/data/DataAssets.h"
#include "tools/assetgen/promotion/PromotionSample.h"

namespace {

constexpr float kContactSheetScale = 0.5f;

int usage() {
    std::fprintf(stderr,
                 "usage: assetgen OUTDIR\n       assetgen --contact-sheet OUT.png\n       assetgen --text-sizes\n");
    return 2;
}

int writeContactSheet(const std::string& path) {
    std::vector<assetgen::BuiltSheet> sheets;
    if (!assetgen::buildSpriteSheets(sheets)) return 1;
    return assetgen::writePicture(path, assetgen::contactSheet(sheets, kContactSheetScale)) ? 0 : 1;
}

struct Step {
    const char* what;
    bool (*write)(const std::string& outDir);
};

// Every part of the tree is written even when an earlier one failed, so one run reports all faults.
int writeAssets(const std::string& outDir) {
    const Step steps[] = {
        {"graphics", assetgen::writeGraphics}, {"texts", assetgen::writeTexts}, {"terms", assetgen::writeTerms},
        {"consent page", assetgen::writeConsentPage}, {"maps", assetgen::writeMaps},
        {"sounds", assetgen::writeSounds},                   {"promotion sample", assetgen::writePromotionSample},
    };
    bool ok = true;
    for (const Step& step : steps)
        if (!step.write(outDir)) {
            std::fprintf(stderr, "assetgen: writing the %s failed\n", step.what);
            ok = false;
        }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--contact-sheet") return writeContactSheet(argv[2]);
    if (argc == 2 && std::string(argv[1]) == "--text-sizes") {
        std::fputs(assetgen::wordsSizesTable(assetgen::wordsSizes()).c_str(), stdout);
        return 0;
    }
    if (argc == 2 && argv[1][0] != '-') return writeAssets(argv[1]);
    return usage();
}
