// The generated sprite sheets, loaded through the engine as the game loads them: every frame name
// the game can ask for resolves, with the size its use needs.
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "common/LocalisedFrameName.h"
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

// The pages of every language's words sheet as the game finds them in the asset folder.
std::vector<std::string> WordsSheetPagesOfEveryLanguage() {
    std::vector<std::string> pages;
    for (int index = 0; index < static_cast<int>(assetgen::languageCodes().size()); ++index)
        for (const std::string& page : WordsSheetFiles(index)) pages.push_back(page);
    return pages;
}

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
    for (const char* sheet : kGameSheets) EXPECT_TRUE(cache->addSpriteFramesWithFile(sheet)) << sheet;
    // The words sheets have outgrown one page; each language's pages are all found.
    EXPECT_TRUE(WordsSheetFiles(kEnglishLanguageIndex).empty());
    for (int index = 0; index < static_cast<int>(assetgen::languageCodes().size()); ++index)
        if (index != kEnglishLanguageIndex) {
            EXPECT_GE(WordsSheetFiles(index).size(), 2u) << index;
        }
    for (const std::string& page : WordsSheetPagesOfEveryLanguage())
        EXPECT_TRUE(cache->addSpriteFramesWithFile(page)) << page;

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

TEST(SpriteSheetAssets, TheGeneratorDrawsExactlyTheGameSheetsWithinOnePageEach) {
    std::vector<std::string> expected(std::begin(kGameSheets), std::end(kGameSheets));
    std::vector<assetgen::BuiltSheet> sheets;
    ASSERT_TRUE(assetgen::buildSpriteSheets(sheets));
    // After the screens' sheets, each language's words pages, numbered from the first.
    for (const std::string& code : assetgen::languageCodes())
        for (int page = 1; code != assetgen::kEnglishCode && sheets.size() > expected.size() &&
                           sheets[expected.size()].name == assetgen::sheetPageName(assetgen::wordsSheetName(code), page);
             ++page)
            expected.push_back(assetgen::sheetPlistPath(sheets[expected.size()].name));
    ASSERT_EQ(sheets.size(), expected.size());
    std::set<std::string> frames;
    for (size_t i = 0; i < sheets.size(); ++i) {
        EXPECT_EQ(assetgen::sheetPlistPath(sheets[i].name), expected[i]);
        EXPECT_LE(sheets[i].page.width(), assetgen::kMaxPageSide);
        EXPECT_LE(sheets[i].page.height(), assetgen::kMaxPageSide);
        for (const engine::SheetFrameDef& frame : sheets[i].definition.frames)
            EXPECT_TRUE(frames.insert(frame.name).second) << frame.name << " is drawn by two sheets";
    }
}

}  // namespace
