// The bitmap fonts, the TTF font and the image files: each loads through the engine and fits
// its use.
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "engine/render/AssetBytes.h"
#include "engine/render/Image.h"
#include "engine/text/BitmapFont.h"
#include "tools/assetgen/fonts/BitmapFonts.h"
#include "tools/assetgen/images/ImageFiles.h"

namespace {

// Both tests write their assets into a temporary folder, make it the engine's asset folder and
// then load the files by relative path, as the engine would. The font test walks the generator's
// own style list, so a new style is covered without a change here, and checks metrics, page
// texture and a sample of glyphs. The image test compares decoded sizes with a fixed table.
TEST(FontAssets, EveryBitmapFontLoadsWithDigitsAndLettersInsideItsPage) {
    AssetFolder folder;
    ASSERT_TRUE(assetgen::writeFonts(folder.path()));
    folder.useAsAssetFolder();
    for (const assetgen::BitmapFontStyle& style : assetgen::bitmapFontStyles()) {
        std::string path = "fonts/" + style.name + ".fnt";
        engine::RefPtr<engine::BitmapFont> font = engine::BitmapFont::load(path);
        ASSERT_TRUE(font) << path;
        const engine::BitmapFontDef& def = font->getDef();
        EXPECT_GT(def.base, 0) << path;
        // The baseline must lie within the line, at its bottom edge at the latest.
        EXPECT_GE(def.lineHeight, def.base) << path;
        ASSERT_NE(font->getPageTexture(), nullptr) << path;
        for (char32_t code : std::u32string(U"0123456789AZaz+-x/")) {
            const engine::BitmapFontChar* glyph = font->findChar(code);
            // This check is fatal because the lines below dereference the glyph.
            ASSERT_NE(glyph, nullptr) << path << " lacks " << static_cast<char>(code);
            EXPECT_GT(glyph->width, 0);
            EXPECT_GT(glyph->xadvance, 0);
            // x plus width is the edge just past the glyph, so it may equal the page width: a
            // glyph 20 wide at x 236 still fits a page of 256.
            EXPECT_LE(glyph->x + glyph->width, def.scaleW);
            EXPECT_LE(glyph->y + glyph->height, def.scaleH);
        }
    }
    // The TTF is only read as bytes and checked for size; it is not parsed here.
    std::vector<uint8_t> ttf;
    EXPECT_TRUE(engine::readAssetBytes("fonts/arial.ttf", ttf));
    EXPECT_GT(ttf.size(), 100000u);
}

TEST(ImageAssets, EveryImageFileDecodesAtItsSize) {
    AssetFolder folder;
    ASSERT_TRUE(assetgen::writeImageFiles(folder.path()));
    // The relative paths in the table below resolve against this folder, so it has to be set
    // before the first read.
    folder.useAsAssetFolder();
    struct Expected {
        const char* path;
        int width, height;
    };
    const Expected files[] = {
        {"image/bg_game.webp", 720, 1280},           {"image/bg_main.webp", 720, 1280},
        {"etc/CI_vantorel720x1280.webp", 720, 1280}, {"res/agree/popup.png", 120, 120},
        {"res/agree/notice_check_00.png", 400, 70},  {"res/agree/notice_check_01.png", 44, 44},
    };
    for (const Expected& expected : files) {
        // The buffer and image are new for each file, so no result carries over from the one
        // before.
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(engine::readAssetBytes(expected.path, bytes)) << expected.path;
        engine::Image image;
        // Decoding must succeed before the size is compared, as the image holds nothing useful
        // otherwise.
        ASSERT_TRUE(engine::Image::decode(bytes, image)) << expected.path;
        EXPECT_EQ(image.width, expected.width) << expected.path;
        EXPECT_EQ(image.height, expected.height) << expected.path;
    }
}

}  // namespace
