// The generator's own pieces: determinism, the packer, the rasteriser's coverage and the words it
// can write.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "tests/support/TempFolder.h"
#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Captions.h"
#include "tools/assetgen/raster/Canvas.h"
#include "tools/assetgen/raster/Fonts.h"
#include "tools/assetgen/sheets/RectPacker.h"
#include "tools/assetgen/sheets/SheetCatalog.h"

namespace {

using namespace assetgen;

// Checks the generator's parts directly in memory, without writing an asset tree. Sheets are built
// twice and compared through their plist text and the encoded page returned here, while the
// packer, the shapes and the fonts are tested on small inputs with known answers. The last test
// samples the list of frame names. An encoding failure is reported by the helper itself, so two
// empty results cannot pass unnoticed.
std::vector<uint8_t> encodedPage(const BuiltSheet& sheet) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(sheet.page.toImage().encodeWebp(bytes));
    return bytes;
}

TEST(AssetGenerator, BuildingASheetTwiceGivesTheSameBytes) {
    for (const SheetPlan& plan : spriteSheetPlans()) {
        if (plan.name != "block" && plan.name != "3_ingame") continue;
        std::vector<BuiltSheet> first, second;
        ASSERT_TRUE(buildSheetPages(plan, first));
        ASSERT_TRUE(buildSheetPages(plan, second));
        ASSERT_EQ(first.size(), second.size()) << plan.name;
        for (size_t page = 0; page < first.size(); ++page) {
            EXPECT_EQ(engine::writeSpriteSheetPlist(first[page].definition),
                      engine::writeSpriteSheetPlist(second[page].definition));
            EXPECT_EQ(encodedPage(first[page]), encodedPage(second[page])) << first[page].name;
        }
    }
}

TEST(AssetGenerator, PackedRectanglesStayInsideThePageAndNeverOverlap) {
    // The fixed seed gives the same 300 rectangles on each run, so a failure can be repeated.
    // Widths run from 1 to 120 and heights from 1 to 90; the large one added last mixes in a very
    // different size.
    std::mt19937 random(7);
    std::vector<PackSize> sizes;
    for (int i = 0; i < 300; ++i)
        sizes.push_back({static_cast<int>(random() % 120 + 1), static_cast<int>(random() % 90 + 1)});
    sizes.push_back({700, 400});
    PackResult packed = packRects(sizes, 2048, 2);
    // Placements are read by the index of their input size, which makes sense only once packing
    // has succeeded.
    ASSERT_TRUE(packed.fits);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackPlacement& a = packed.placements[i];
        EXPECT_GE(a.x, 2);
        EXPECT_GE(a.y, 2);
        EXPECT_LE(a.x + sizes[i].width, packed.pageWidth);
        EXPECT_LE(a.y + sizes[i].height, packed.pageHeight);
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            const PackPlacement& b = packed.placements[j];
            // Two rectangles are apart if one lies at least 2 pixels beyond the other on either
            // axis. With a at x 2 and 10 wide, b clears it on the right from x 14 onwards.
            bool apart = a.x + sizes[i].width + 2 <= b.x || b.x + sizes[j].width + 2 <= a.x ||
                         a.y + sizes[i].height + 2 <= b.y || b.y + sizes[j].height + 2 <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST(AssetGenerator, PackingRefusesWhatCannotFitOnePage) {
    // The first case is wider than the page on its own. In the second each square would fit alone,
    // but a 2048 page takes only two per side, so four of the twenty.
    EXPECT_FALSE(packRects({{3000, 10}}, 2048, 2).fits);
    EXPECT_FALSE(packRects(std::vector<PackSize>(20, {1000, 1000}), 2048, 2).fits);
}

// Twenty 500 x 500 pictures and one of 1500 x 600 need several pages: the sheet spreads them over
// "big", "big_2" ... each within kPageSide but the large picture's, which gets a page of its own,
// and each picture on exactly one page. A picture larger than any page is refused.
TEST(AssetGenerator, ASheetSpreadsOverPagesWhatOnePageCannotHold) {
    SheetPlan plan{"big", {}};
    for (int i = 0; i < 20; ++i)
        plan.frames.push_back({"picture" + std::to_string(i) + ".webp", [] { return Canvas(500, 500); }});
    plan.frames.push_back({"wide.webp", [] { return Canvas(1500, 600); }});
    std::vector<BuiltSheet> pages;
    ASSERT_TRUE(buildSheetPages(plan, pages));
    ASSERT_GE(pages.size(), 6u);  // four small pictures at most on a 1024 page, the wide one alone
    std::set<std::string> placed;
    for (size_t page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(pages[page].name, page == 0 ? std::string("big") : "big_" + std::to_string(page + 1));
        EXPECT_EQ(pages[page].definition.textureFile, pages[page].name + ".webp");
        const bool alone =
            pages[page].definition.frames.size() == 1 && pages[page].definition.frames.front().name == "wide.webp";
        EXPECT_LE(pages[page].page.width(), alone ? kMaxPageSide : kPageSide);
        EXPECT_LE(pages[page].page.height(), alone ? kMaxPageSide : kPageSide);
        for (const engine::SheetFrameDef& frame : pages[page].definition.frames)
            EXPECT_TRUE(placed.insert(frame.name).second) << frame.name;
    }
    EXPECT_EQ(placed.size(), plan.frames.size());

    plan.frames.push_back({"huge.webp", [] { return Canvas(kMaxPageSide + 1, 10); }});
    pages.clear();
    EXPECT_FALSE(buildSheetPages(plan, pages));
}

// A sheet that needs fewer pages than the run before: writing the sheets again removes the pages
// it no longer draws (the game would load them after its last page) and keeps the others.
TEST(AssetGenerator, PagesNoSheetDrawsAnyMoreAreRemoved) {
    test_support::TempFolder folder("stale-pages");
    SheetPlan plan{"big", {}};
    for (int i = 0; i < 8; ++i)
        plan.frames.push_back({"picture" + std::to_string(i) + ".webp", [] { return Canvas(500, 500); }});
    std::vector<BuiltSheet> before, after;
    ASSERT_TRUE(buildSheetPages(plan, before));
    for (const BuiltSheet& page : before) ASSERT_TRUE(writeSheet(page, folder.path()));
    plan.frames.resize(2);
    ASSERT_TRUE(buildSheetPages(plan, after));
    ASSERT_LT(after.size(), before.size());

    removeStaleSheetFiles(after, folder.path());
    for (size_t page = 0; page < before.size(); ++page)
        for (const std::string& file : {before[page].name + ".plist", before[page].definition.textureFile})
            EXPECT_EQ(std::filesystem::exists(folder.file("pList/" + file)), page < after.size()) << file;
}

TEST(AssetGenerator, ShapesAreSolidInsideClearOutsideAndSmoothOnTheEdge) {
    Canvas canvas(40, 40);
    canvas.fill(circle({20, 20}, 10), rgb(255, 0, 0));
    engine::Image image = canvas.toImage();
    // Channel 3 of a pixel is its alpha, and channel 0 is red.
    auto alpha = [&](int x, int y) { return image.pixel(x, y)[3]; };
    EXPECT_EQ(alpha(20, 20), 255);
    EXPECT_EQ(image.pixel(20, 20)[0], 255);
    EXPECT_EQ(alpha(2, 2), 0);
    // This point is 16 below the centre, well outside the radius of 10.
    EXPECT_EQ(alpha(20, 36), 0);
    int partial = 0;
    for (int x = 0; x < 40; ++x)
        if (alpha(x, 20) > 0 && alpha(x, 20) < 255) ++partial;
    EXPECT_EQ(partial, 2);  // one anti-aliased pixel on each side of the row
}

TEST(AssetGenerator, RoundedRectangleDistanceIsSignedAndExactOnTheSides) {
    // The box is given by two corners, so its right side is at x 50 and the point (60, 20) is 10
    // away.
    Shape box = roundRect(Box{10, 10, 50, 30}, 6);
    EXPECT_LT(box.distance({30, 20}), 0.f);
    EXPECT_NEAR(box.distance({30, 5}), 5.f, 1e-4f);
    EXPECT_NEAR(box.distance({60, 20}), 10.f, 1e-4f);
    // The corner arc is centred on (16, 16). The point is about 7.8 from there, so it lies about
    // 1.8 outside the radius of 6, though a square corner would contain it.
    EXPECT_GT(box.distance({10.5f, 10.5f}), 0.f);  // the corner is rounded off
}

TEST(AssetGenerator, EveryCaptionAndAdvertisementWordCanBeWritten) {
    Fonts& fonts = Fonts::shared();
    ASSERT_TRUE(fonts.ready());
    for (const std::string& base : localisedFrameBases()) EXPECT_NE(englishCaption(base), "") << base;
    for (const std::string& base : captionedBases())
        for (const std::string& code : languageCodes())
            EXPECT_TRUE(fonts.covers(captionFor(base, languageSuffix(code)))) << base << ": " << code;
    for (const std::string& code : languageCodes()) {
        EXPECT_TRUE(fonts.covers(watchAdWords(code))) << code;
        EXPECT_FALSE(fonts.renderLine(watchAdWords(code), 30.f).mask.empty()) << code;
    }
}

// Words on pictures are shaped: a Devanagari consonant, virama and consonant join into one
// narrower conjunct, as a reader writes it, rather than standing as three glyphs in a row.
TEST(AssetGenerator, PictureWordsAreShapedAsTheirScriptJoinsThem) {
    Fonts& fonts = Fonts::shared();
    ASSERT_TRUE(fonts.ready());
    const float conjunct = fonts.measure("\u0915\u094D\u0937", 40.f);  // ksha
    const float apart = fonts.measure("\u0915", 40.f) + fonts.measure("\u0937", 40.f);
    EXPECT_GT(conjunct, 0.f);
    EXPECT_LT(conjunct, apart * 0.9f);
}

TEST(AssetGenerator, RequestedNamesCoverEveryBuiltFamily) {
    std::vector<std::string> names = requestedFrameNames();
    // Binary search needs the names in ascending order, so this test also depends on the list
    // being returned sorted.
    auto has = [&](const std::string& name) { return std::binary_search(names.begin(), names.end(), name); };
    EXPECT_TRUE(has("block_normal_9.webp"));
    EXPECT_TRUE(has("block_17_1.webp"));
    // The regen block has a single unnumbered frame, so the numbered form must be absent.
    EXPECT_FALSE(has("block_regen_1.webp"));
    EXPECT_TRUE(has("block_regen.webp"));
    EXPECT_TRUE(has("circle20_5.webp"));
    EXPECT_TRUE(has("Square12_1.webp"));
    EXPECT_TRUE(has("ad_reward_result_zh-TW.webp"));
    EXPECT_TRUE(has("x10_text.webp"));
    EXPECT_TRUE(has("ingame_option_bt_guide2off_kr.webp"));
    EXPECT_TRUE(has("slide_signin_jp.webp"));
    EXPECT_TRUE(has("help09.webp"));
    EXPECT_TRUE(has("frame15.webp"));
    EXPECT_TRUE(has("stage_clear2.webp"));
    EXPECT_TRUE(has("ball_28mm.webp"));
    EXPECT_EQ(flagCodes().size(), 249u);
    EXPECT_EQ(presentAmounts(), (std::vector<int>{1, 5, 10}));
}

}  // namespace
