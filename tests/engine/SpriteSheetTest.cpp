/*
 * Checks sprite sheets from the plist text to the frames a sprite uses. The SpriteSheetFormat
 * tests write a sheet description, parse it back and compare, and give the reader dictionaries
 * that it must refuse or read in part. The SpriteFrameCacheTest cases put a plist and its page
 * image into a temporary folder, load them through the shared SpriteFrameCache and look frames up
 * by name. They also cover what a cache must get right over time: loading again, sheets of several
 * pages, frames replaced by a later sheet, and removal.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/files/PlistReader.h"
#include "engine/formats/SpriteSheetFormat.h"
#include "engine/sprites/Sprite.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The frames are deliberately useful as data: their names are not in sorted order, one name holds
// characters that XML must escape, and each rectangle lies inside the 64 x 32 page. "warp01.webp"
// ends at 32 + 30 = 62 across and at 8 + 24 = 32 down, exactly on the lower edge.
SpriteSheetDef sampleSheet() {
    SpriteSheetDef sheet;
    sheet.textureFile = "block.webp";
    sheet.textureWidth = 64;
    sheet.textureHeight = 32;
    sheet.frames = {
        {"block_normal.webp", 0, 0, 32, 32}, {"a&b <odd>.webp", 32, 0, 16, 8}, {"warp01.webp", 32, 8, 30, 24}};
    return sheet;
}

bool sameFrames(const std::vector<SheetFrameDef>& l, const std::vector<SheetFrameDef>& r) {
    // The tie holds references into the frame passed in, so comparing two keys copies no names.
    auto key = [](const SheetFrameDef& f) { return std::tie(f.name, f.x, f.y, f.width, f.height); };
    // Given both end iterators, std::equal returns false for lists of different length instead of
    // reading past the shorter one.
    return std::equal(l.begin(), l.end(), r.begin(), r.end(), [&](auto& a, auto& b) { return key(a) == key(b); });
}

TEST(SpriteSheetFormat, WrittenPlistReadsBackTheSameSheet) {
    SpriteSheetDef written = sampleSheet();
    ValueMap plist;
    ASSERT_TRUE(parsePlistDictionary(writeSpriteSheetPlist(written), plist, "sheet"));
    SpriteSheetDef read;
    ASSERT_TRUE(readSpriteSheetPlist(plist, read));
    EXPECT_EQ(read.textureFile, "block.webp");
    EXPECT_EQ(read.textureWidth, 64);
    EXPECT_EQ(read.textureHeight, 32);
    // The frames are expected back in name order, not in the order they were listed, so the
    // original is sorted the same way before comparing: "a&b <odd>.webp", "block_normal.webp",
    // "warp01.webp".
    std::sort(written.frames.begin(), written.frames.end(), [](auto& l, auto& r) { return l.name < r.name; });
    EXPECT_TRUE(sameFrames(read.frames, written.frames));
}

TEST(SpriteSheetFormat, OutputIsDeterministicWhateverTheFrameOrder) {
    SpriteSheetDef a = sampleSheet(), b = sampleSheet();
    // The same frames in reverse must give the same text byte for byte, so the order in which
    // frames were gathered cannot change the file.
    std::reverse(b.frames.begin(), b.frames.end());
    EXPECT_EQ(writeSpriteSheetPlist(a), writeSpriteSheetPlist(b));
}

TEST(SpriteSheetFormat, RejectsDictionariesThatAreNotSheets) {
    Log::setEcho(false);
    ValueMap frames{{"x.webp", ValueMap{{"x", 0}, {"y", 0}, {"width", 1}, {"height", 1}}}};
    ValueMap metadata{{"textureFileName", "x.webp"}, {"size", "{1,1}"}};
    // In turn: nothing at all, no metadata, no frames, frames that are text instead of a
    // dictionary, and metadata that does not name the texture file. Each lacks something without
    // which no frame could be resolved.
    std::vector<ValueMap> cases = {
        {},
        {{"frames", frames}},
        {{"metadata", metadata}},
        {{"frames", "text"}, {"metadata", metadata}},
        {{"frames", frames}, {"metadata", ValueMap{{"size", "{1,1}"}}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SpriteSheetDef sheet;
        EXPECT_FALSE(readSpriteSheetPlist(cases[i], sheet)) << "case " << i;
    }
}

TEST(SpriteSheetFormat, SkipsFramesWithIncompleteOrNegativeRectangles) {
    Log::setEcho(false);
    // Only the first entry has all four numbers and none below zero. One bad entry costs that
    // frame and not the whole sheet.
    ValueMap frames{{"good.webp", ValueMap{{"x", 1}, {"y", 2}, {"width", 3}, {"height", 4}}},
                    {"no_height.webp", ValueMap{{"x", 1}, {"y", 2}, {"width", 3}}},
                    {"negative.webp", ValueMap{{"x", -1}, {"y", 2}, {"width", 3}, {"height", 4}}},
                    {"not_a_dict.webp", "oops"}};
    // The metadata has no "size" here and the sheet must still be read, so the size is optional
    // while the texture file name is not.
    ValueMap plist{{"frames", frames}, {"metadata", ValueMap{{"textureFileName", "t.webp"}}}};
    SpriteSheetDef sheet;
    ASSERT_TRUE(readSpriteSheetPlist(plist, sheet));
    ASSERT_EQ(sheet.frames.size(), 1u);
    EXPECT_EQ(sheet.frames[0].name, "good.webp");
}

// Each test gets its own folder, so sheets written by one cannot be found by another.
class SpriteFrameCacheTest : public SpriteFixture {
protected:
    // Writes pList/<name>.plist with its page <name>.webp beside it.
    void writeSheet(const std::string& name, const SpriteSheetDef& sheet, const Image& page) {
        std::vector<uint8_t> bytes;
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on without the files and fails at its load.
        ASSERT_TRUE(page.encodeWebp(bytes));
        // The page is stored under the sheet's textureFile, not under name, so a test that wants
        // the two side by side with matching names must set both.
        folder_.write("pList/" + sheet.textureFile, bytes);
        folder_.write("pList/" + name + ".plist", writeSpriteSheetPlist(sheet));
    }
    std::string plist(const std::string& name) const { return folder_.file("pList/" + name + ".plist"); }

    test_support::TempFolder folder_;
};

TEST_F(SpriteFrameCacheTest, SheetFramesResolveToRectanglesOfItsPage) {
    writeSheet("block", sampleSheet(), patternImage(64, 32));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist("block")));
    SpriteFrame* frame = cache->getSpriteFrameByName("warp01.webp");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), Rect(32, 8, 30, 24));
    EXPECT_EQ(frame->getOriginalSize(), Size(30, 24));
    ASSERT_NE(frame->getTexture(), nullptr);
    // The texture must be the whole 64-pixel page; the frame's place on it is carried by the
    // rectangle alone.
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64);
    // Two frames of one sheet share a single texture object, not two copies of the page.
    EXPECT_EQ(cache->getSpriteFrameByName("block_normal.webp")->getTexture(), frame->getTexture());
    EXPECT_EQ(Sprite::createWithSpriteFrameName("warp01.webp")->getContentSize(), Size(30, 24));
}

TEST_F(SpriteFrameCacheTest, SheetNamedThroughTheSearchPathsFindsItsPageBesideIt) {
    writeSheet("block", sampleSheet(), patternImage(64, 32));
    // The folder itself becomes the search path, so the relative name below can be resolved only
    // through it.
    FileUtils::getInstance()->setSearchPaths({folder_.file("")});
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("pList/block.plist"));
    // The page is known under a name built from the sheet's relative name, with the folder part
    // "pList/" kept and the file name taken from the metadata.
    EXPECT_TRUE(TextureCache::getInstance()->hasTexture("pList/block.webp"));
    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("block_normal.webp"), nullptr);
}

TEST_F(SpriteFrameCacheTest, UnknownNameIsNullWithALogLine) {
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("ghost.webp"), nullptr);
    // Exactly one line is expected, so nothing else may be logged in this test before the lookup.
    EXPECT_EQ(Log::recent().size(), 1u);
    EXPECT_TRUE(Log::contains("ghost.webp"));
}

TEST_F(SpriteFrameCacheTest, MissingSheetOrPageFailsWithoutFrames) {
    SpriteSheetDef sheet = sampleSheet();
    // Only the plist is written. The sheet itself is readable, and the load must fail because its
    // page is not there.
    folder_.write("pList/nopage.plist", writeSpriteSheetPlist(sheet));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache->addSpriteFramesWithFile(plist("absent")));
    EXPECT_FALSE(cache->addSpriteFramesWithFile(plist("nopage")));
    // A failed load must leave nothing behind: neither the frames it had read nor a mark that the
    // sheet is loaded, which could stop a later attempt.
    EXPECT_FALSE(cache->hasSpriteFrame("warp01.webp"));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(plist("nopage")));
    EXPECT_TRUE(Log::contains("absent.plist"));
}

TEST_F(SpriteFrameCacheTest, FramesOutsideThePageAreSkipped) {
    SpriteSheetDef sheet = sampleSheet();
    // Starts inside the page but ends at 40 + 30 = 70, past the width of 64.
    sheet.frames.push_back({"too_wide.webp", 40, 0, 30, 10});
    // Offsets whose sum with the size passes the integer limit must not wrap back into the page.
    sheet.frames.push_back({"wrapping_x.webp", 2, 0, 2147483647, 10});
    // Here y + height is 2147483647 + 2. Wrapped to 32 bits that is -2147483647, which a plain
    // comparison with the page height of 32 would accept.
    sheet.frames.push_back({"wrapping_y.webp", 0, 2147483647, 10, 2});
    writeSheet("block", sheet, patternImage(64, 32));
    // Loading still succeeds: the bad frames are dropped one by one, each with its name in the
    // log, and the good ones are kept.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist("block")));
    for (const char* name : {"too_wide.webp", "wrapping_x.webp", "wrapping_y.webp"}) {
        EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame(name)) << name;
        EXPECT_TRUE(Log::contains(name)) << name;
    }
}

TEST_F(SpriteFrameCacheTest, LoadingTwiceKeepsFramesAndRemovalForgetsThem) {
    writeSheet("block", sampleSheet(), patternImage(64, 32));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist("block")));
    // The RefPtr holds the frame beyond its removal from the cache, which the last check of this
    // test depends on.
    RefPtr<SpriteFrame> first = cache->getSpriteFrameByName("warp01.webp");
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist("block")));
    // The same pointer shows that the second load did not replace a frame that sprites may already
    // be using.
    EXPECT_EQ(cache->getSpriteFrameByName("warp01.webp"), first.get());

    cache->removeSpriteFramesFromFile(plist("block"));
    EXPECT_FALSE(cache->hasSpriteFrame("warp01.webp"));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(plist("block")));
    // Frames already in use stay valid.
    EXPECT_EQ(first->getRect(), Rect(32, 8, 30, 24));
}

// A sheet over pages "big", "big_2", "big_3": loading the sheet loads the pages up to the first
// missing one (a stray "big_5" behind the missing "big_4" stays out), each frame on its own
// page's texture; removing the sheet forgets every page's frames.
TEST_F(SpriteFrameCacheTest, ASheetLoadsAndForgetsItsFurtherPagesUpToTheFirstMissing) {
    // Page 4 is left out on purpose, to make the gap at which loading has to stop.
    for (int page : {1, 2, 3, 5}) {
        const std::string name = sheetPageName("big", page);
        SpriteSheetDef sheet;
        sheet.textureFile = name + ".webp";
        // The height of 4 x page tells the pages apart: 4, 8 and 12 for the first three. A frame
        // bound to the wrong page's texture would show the wrong height below.
        sheet.frames = {{"picture" + std::to_string(page) + ".webp", 0, 0, 8, 4 * page}};
        writeSheet(name, sheet, patternImage(8, 4 * page));
    }
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Only the first page is named; the others must be found from its name.
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist("big")));
    for (int page : {1, 2, 3}) {
        SpriteFrame* frame = cache->getSpriteFrameByName("picture" + std::to_string(page) + ".webp");
        ASSERT_NE(frame, nullptr) << page;
        EXPECT_EQ(frame->getTexture()->getPixelsHigh(), 4 * page);
        // Each further page counts as loaded under its own plist name too, not just under the name
        // that was asked for.
        EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(plist(sheetPageName("big", page))));
    }
    EXPECT_FALSE(cache->hasSpriteFrame("picture5.webp"));

    // Removal is also asked for by the first page alone and has to reach the same pages that the
    // load did.
    cache->removeSpriteFramesFromFile(plist("big"));
    for (int page : {1, 2, 3}) {
        EXPECT_FALSE(cache->hasSpriteFrame("picture" + std::to_string(page) + ".webp")) << page;
        EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(plist(sheetPageName("big", page))));
    }
}

TEST_F(SpriteFrameCacheTest, LaterSheetReplacesAFrameAndSurvivesTheEarliersRemoval) {
    writeSheet("block", sampleSheet(), patternImage(64, 32));
    SpriteSheetDef other;
    other.textureFile = "other.webp";
    // The name is also in the first sheet, but the rectangle differs, 8 x 8 against 30 x 24, so
    // the lookup shows which sheet it came from.
    other.frames = {{"warp01.webp", 0, 0, 8, 8}};
    writeSheet("other", other, patternImage(8, 8));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist("block")));
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist("other")));
    EXPECT_EQ(cache->getSpriteFrameByName("warp01.webp")->getRect(), Rect(0, 0, 8, 8));
    // The earlier sheet also lists "warp01.webp", but that name now belongs to the later one.
    // Removing by name alone would take away a frame that is still loaded.
    cache->removeSpriteFramesFromFile(plist("block"));
    EXPECT_TRUE(cache->hasSpriteFrame("warp01.webp"));
    // A frame that only the removed sheet supplied must be gone, which shows that the removal did
    // take effect.
    EXPECT_FALSE(cache->hasSpriteFrame("block_normal.webp"));
}

}  // namespace
