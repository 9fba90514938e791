// The generated sprite sheets, loaded through the engine as the game loads them: every frame name
// the game can ask for resolves, with the size its use needs.
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "common/LocalisedFrameName.h"
#include "engine/formats/SpriteSheetFormat.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/GraphicsAssets.h"
#include "tools/assetgen/sheets/SheetCatalog.h"

namespace {

// The sheets in the order the game's start-up loads them, before the words sheets.
const char* const kGameSheets[] = {
    "pList/clipping.plist", "pList/block.plist", "pList/frame.plist", "pList/ball.plist", "pList/flag.plist",
    "pList/gdpr.plist", "pList/1_main.plist", "pList/2_slide_menu.plist", "pList/3_ingame.plist", "pList/4_shop.plist",
    "pList/5_result.plist", "pList/6_help.plist", "pList/7_pop.plist"};
constexpr int kEnglishLanguageIndex = 1;

// Every sheet the game loads: the screens' sheets in start-up order, then each language's words
// sheet (one of them loaded per game, after the screens' sheets).
std::vector<std::string> SheetsOfEveryLanguage() {
    std::vector<std::string> sheets(std::begin(kGameSheets), std::end(kGameSheets));
    for (int index = 0; index < static_cast<int>(assetgen::languageCodes().size()); ++index)
        if (index != kEnglishLanguageIndex) sheets.push_back(WordsSheetFile(index));
    return sheets;
}

std::string PagePlist(const std::string& sheetPlist, int page) {
    const std::string stem = sheetPlist.substr(0, sheetPlist.size() - std::string(".plist").size());
    return engine::sheetPageName(stem, page) + ".plist";
}

// The expected size of one frame, compared with the rectangle the engine reports for it.
struct ExpectedSize {
    const char* frame;
    int width, height;
};

// Pictures whose size is fixed by where the game puts them.
const ExpectedSize kSizes[] = {
    {"block_normal_1.webp", 54, 54},
    {"block_triangle3_9.webp", 54, 54},
    {"block_22_5.webp", 108, 108},
    {"block_12_1.webp", 108, 54},
    {"block_17_9.webp", 378, 54},
    {"block_bomb33.webp", 54, 54},
    {"warp02.webp", 54, 54},
    {"block_rotation2_normal.webp", 54, 54},
    {"frame15.webp", 54, 54},
    {"circle12_1.webp", 20, 20},  // ball pictures: the diameter and a halo on each side
    {"star28_5.webp", 44, 44},
    {"pentagon20_3.webp", 32, 32},
    {"shop_star28.webp", 60, 60},
    {"kr.webp", 67, 46},
    {"zw.webp", 67, 46},
    {"none.webp", 67, 46},
    {"bottom_controllbar.webp", 371, 40},
    {"common_exit_popup.webp", 673, 414},
    {"title_en.webp", 720, 158},
};

TEST(SpriteSheetAssets, EveryFrameTheGameCanNameLoadsThroughTheEngine) {
    AssetFolder folder;
    ASSERT_TRUE(assetgen::writeGraphics(folder.path()));
    folder.useAsAssetFolder();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(WordsSheetFile(kEnglishLanguageIndex).empty());
    // Loading a sheet loads its further pages: the frames on them resolve below.
    for (const std::string& sheet : SheetsOfEveryLanguage())
        EXPECT_TRUE(cache->addSpriteFramesWithFile(sheet)) << sheet;
    // The largest sheets need several pages.
    for (const char* sheet : {"pList/7_pop.plist", "pList/5_result.plist", "pList/words_de.plist"})
        EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(PagePlist(sheet, 2))) << sheet;

    std::vector<std::string> names = assetgen::requestedFrameNames();
    EXPECT_GT(names.size(), 700u);
    for (const std::string& name : names) EXPECT_TRUE(cache->hasSpriteFrame(name)) << name;

    for (const ExpectedSize& expected : kSizes) {
        engine::SpriteFrame* frame = cache->getSpriteFrameByName(expected.frame);
        ASSERT_NE(frame, nullptr) << expected.frame;
        EXPECT_EQ(frame->getRect().size.width, expected.width) << expected.frame;
        EXPECT_EQ(frame->getRect().size.height, expected.height) << expected.frame;
    }
}

// Each sheet's pages follow one another, numbered from the sheet's own name, in the order the game
// loads the sheets; a page is at most kPageSide a side unless it holds one larger picture alone.
TEST(SpriteSheetAssets, TheGeneratorDrawsExactlyTheGameSheetsOnPagesOfBoundedSize) {
    std::vector<assetgen::BuiltSheet> sheets;
    ASSERT_TRUE(assetgen::buildSpriteSheets(sheets));
    size_t next = 0;
    for (const std::string& sheet : SheetsOfEveryLanguage()) {
        ASSERT_LT(next, sheets.size()) << sheet;
        EXPECT_EQ(assetgen::sheetPlistPath(sheets[next++].name), sheet);
        for (int page = 2;
             next < sheets.size() && assetgen::sheetPlistPath(sheets[next].name) == PagePlist(sheet, page); ++page)
            ++next;
    }
    EXPECT_EQ(next, sheets.size());
    std::set<std::string> frames;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const int side = sheets[i].definition.frames.size() == 1 ? assetgen::kMaxPageSide : assetgen::kPageSide;
        EXPECT_LE(sheets[i].page.width(), side) << sheets[i].name;
        EXPECT_LE(sheets[i].page.height(), side) << sheets[i].name;
        for (const engine::SheetFrameDef& frame : sheets[i].definition.frames)
            EXPECT_TRUE(frames.insert(frame.name).second) << frame.name << " is drawn by two sheets";
    }
}

}  // namespace
