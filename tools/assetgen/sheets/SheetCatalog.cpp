/*
 * Pairs each sheet name with the art drawn for it, the fixed sheets first and then one words sheet
 * per language.
 */
#include "tools/assetgen/sheets/SheetCatalog.h"

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/SheetArt.h"

namespace assetgen {

std::vector<SheetPlan> spriteSheetPlans() {
    std::vector<SheetPlan> plans = {
        {"clipping", clippingSheetArt()}, {"block", blockSheetArt()},
        {"frame", hardFrameSheetArt()},   {"ball", ballSheetArt()},
        {"flag", flagSheetArt()},         {"gdpr", gdprSheetArt()},
        {"1_main", mainMenuSheetArt()},   {"2_slide_menu", slideMenuSheetArt()},
        {"3_ingame", ingameSheetArt()},   {"4_shop", shopSheetArt()},
        {"5_result", resultSheetArt()},   {"6_help", helpSheetArt()},
        {"7_pop", popupSheetArt()},
    };
    // English gets no words sheet here; the others follow in the order languageCodes() gives,
    // which sets their load order.
    for (const std::string& code : languageCodes())
        if (code != kEnglishCode) plans.push_back({wordsSheetName(code), wordsSheetArt(code)});
    return plans;
}

}  // namespace assetgen
