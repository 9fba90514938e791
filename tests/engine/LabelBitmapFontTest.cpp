// Bitmap-font labels: sizes from glyph metrics, wrapping and alignment, the glyph quads they
// draw, and the fallback for a missing font.

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/director/Director.h"
#include "engine/formats/BitmapFontFormat.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

// Glyphs '0' and '1' advance 20 (with "10" kerned by -2), ' ' advances 10; lines are 38 high.
BitmapFontDef digitsFont() {
    BitmapFontDef font;
    font.face = "Digits";
    font.size = 32;
    font.lineHeight = 38;
    font.base = 30;
    font.pageFile = "digits.png";
    font.scaleW = 64;
    font.scaleH = 32;
    // Each entry is the character, its x, y, width and height on the page, the x and y offsets,
    // and the advance. So '1' is a 12x26 cell at x 20, drawn 3 right of the pen.
    font.chars = {{'0', 0, 0, 18, 26, 1, 4, 20}, {'1', 20, 0, 12, 26, 3, 4, 20}, {' ', 0, 0, 0, 0, 0, 0, 10}};
    // The pair is ordered: "10" measures 20 - 2 + 20 = 38, while "01" stays at 40.
    font.kernings = {{'1', '0', -2}};
    return font;
}

// Writes the font and its page image to a temporary folder before each test, so labels load
// through the real file path. The director and both caches are emptied before and after, which
// keeps one test's fonts and textures from being served to another.
class LabelBitmapFontTest : public testing::QuietLogTest {
protected:
    void SetUp() override {
        QuietLogTest::SetUp();
        Director::reset();
        TextureCache::reset();
        BitmapFont::purgeCache();
        fntPath_ = dir_.write("fonts/digits.fnt", writeBitmapFont(digitsFont()));
        // The page has the 64x32 size the font declares, since the texture coordinates checked
        // below are fractions of it.
        Image page;
        page.width = 64;
        page.height = 32;
        // Four bytes per pixel, all 255, gives opaque white.
        page.pixels.assign(64 * 32 * 4, 255);
        std::vector<uint8_t> png;
        ASSERT_TRUE(page.encodePng(png));
        dir_.write("fonts/digits.png", std::string(png.begin(), png.end()));
    }
    void TearDown() override {
        BitmapFont::purgeCache();
        TextureCache::reset();
        Director::reset();
        QuietLogTest::TearDown();
    }

    RefPtr<Label> label(const std::string& text) { return Label::createWithBMFont(fntPath_, text); }

    test_support::TempFolder dir_;
    std::string fntPath_;
};

TEST_F(LabelBitmapFontTest, ContentSizeFollowsAdvancesKerningAndLines) {
    struct Case {
        const char* text;
        Size expected;
    };
    const Case cases[] = {
        {"", {0.f, 0.f}},
        {"1", {20.f, 38.f}},
        {"10", {38.f, 38.f}},       // kerned pair
        {"01", {40.f, 38.f}},       // no kerning this way round
        {"1 ", {20.f, 38.f}},       // trailing space takes no width
        {"10\n1", {38.f, 76.f}},
    };
    for (const Case& c : cases) {
        RefPtr<Label> l = label(c.text);
        EXPECT_EQ(l->getKind(), Label::Kind::BITMAP_FONT);
        EXPECT_EQ(l->getContentSize(), c.expected) << c.text;
    }
}

TEST_F(LabelBitmapFontTest, FontSizeScalesFromTheNativeSize) {
    // The native size is 32, so 64 doubles every metric: 38 becomes 76 in both directions.
    RefPtr<Label> l = label("10");
    l->setBMFontSize(64.f);
    EXPECT_EQ(l->getContentSize(), Size(76.f, 76.f));
    EXPECT_FLOAT_EQ(l->getLineHeight(), 76.f);
    // New text keeps the chosen size: one advance of 20 doubled is 40.
    l->setString("1");
    EXPECT_EQ(l->getContentSize(), Size(40.f, 76.f));
}

TEST_F(LabelBitmapFontTest, WrapsAtSpacesAndKeepsAFixedBox) {
    // "10 10" would need 38 + 10 + 38 = 86, and "10 1" needs 38 + 10 + 20 = 68. Both exceed 50, so
    // each word gets its own line and the widest is 38.
    RefPtr<Label> l = Label::createWithBMFont(fntPath_, "10 10 1", TextHAlignment::LEFT, 50.f);
    EXPECT_EQ(l->getContentSize(), Size(38.f, 3 * 38.f));
    // Once both sides are given, the box alone decides the content size, whatever room the text
    // takes.
    l->setDimensions(200.f, 100.f);
    EXPECT_EQ(l->getContentSize(), Size(200.f, 100.f));
}

TEST_F(LabelBitmapFontTest, DrawsOneQuadPerVisibleGlyphWithItsPageRectangle) {
    RefPtr<Label> l = label("1 0");
    RecordingRenderer renderer;
    l->draw(renderer, {AffineTransform::IDENTITY, Color4B(255, 0, 0, 128)});
    ASSERT_EQ(renderer.calls().size(), 1u);
    const auto& call = renderer.calls()[0];
    ASSERT_NE(call.texture, nullptr);
    // Two visible glyphs with four corners each, gathered into one draw call.
    ASSERT_EQ(call.vertices.size(), 8u);  // the space draws nothing
    // '1': pen 0, xoffset 3, 12 wide; top at 38 - yoffset 4 = 34, 26 high.
    EXPECT_EQ(call.vertices[0].position, Vec2(3.f, 8.f));
    // Vertex 0 is the bottom left corner and vertex 2 the top right: 3 + 12 = 15 across, and 34 -
    // 26 = 8 up to 34.
    EXPECT_EQ(call.vertices[2].position, Vec2(15.f, 34.f));
    EXPECT_FLOAT_EQ(call.vertices[0].texCoord.x, 20.f / 64.f);
    // Texture v runs down the page while y runs up, so the bottom corner gets 26/32 and the top
    // corner 0.
    EXPECT_FLOAT_EQ(call.vertices[0].texCoord.y, 26.f / 32.f);
    EXPECT_FLOAT_EQ(call.vertices[2].texCoord.x, 32.f / 64.f);
    EXPECT_FLOAT_EQ(call.vertices[2].texCoord.y, 0.f);
    // '0' after the space: pen 30, xoffset 1.
    EXPECT_EQ(call.vertices[4].position.x, 31.f);
    // The colour handed to draw reaches the vertices with its alpha intact.
    EXPECT_EQ(call.vertices[0].color, Color4B(255, 0, 0, 128));
}

TEST_F(LabelBitmapFontTest, AlignmentPlacesShorterLinesInTheBox) {
    struct Case {
        TextHAlignment alignment;
        float firstGlyphLeft;  // "1" (20 wide, xoffset 3) in a 100-wide box
    };
    // The line leaves 100 - 20 = 80 free: none of it goes before the text on the left, half when
    // centred, all of it on the right.
    const Case cases[] = {{TextHAlignment::LEFT, 3.f}, {TextHAlignment::CENTER, 3.f + 40.f}, {TextHAlignment::RIGHT, 3.f + 80.f}};
    for (const Case& c : cases) {
        RefPtr<Label> l = label("1");
        // A height of 0 fixes only the width and leaves the height to the lines.
        l->setDimensions(100.f, 0.f);
        l->setAlignment(c.alignment);
        RecordingRenderer renderer;
        l->draw(renderer, {AffineTransform::IDENTITY, Color4B::WHITE});
        ASSERT_EQ(renderer.calls().size(), 1u);
        EXPECT_FLOAT_EQ(renderer.calls()[0].vertices[0].position.x, c.firstGlyphLeft);
    }
}

TEST_F(LabelBitmapFontTest, VerticalAlignmentMovesTheLinesInATallBox) {
    struct Case {
        TextVAlignment alignment;
        float glyphTop;
    };
    // One 38-high line in a 100-high box leaves 62 free, so centring drops it by 31. The glyph top
    // is 4 below the line top: 96, 65 and 34.
    const Case cases[] = {{TextVAlignment::TOP, 100.f - 4.f}, {TextVAlignment::CENTER, 100.f - 31.f - 4.f},
                          {TextVAlignment::BOTTOM, 38.f - 4.f}};
    for (const Case& c : cases) {
        RefPtr<Label> l = label("1");
        l->setDimensions(50.f, 100.f);
        l->setVerticalAlignment(c.alignment);
        RecordingRenderer renderer;
        l->draw(renderer, {AffineTransform::IDENTITY, Color4B::WHITE});
        ASSERT_EQ(renderer.calls().size(), 1u);
        EXPECT_FLOAT_EQ(renderer.calls()[0].vertices[2].position.y, c.glyphTop);
    }
}

TEST_F(LabelBitmapFontTest, MissingGlyphIsSkippedWithOneLogLine) {
    RefPtr<Label> l = label("1x0x");
    // Both 'x' add no width, and the skipped one also separates '1' from '0', so their kerning of
    // -2 does not apply: 20 + 20 = 40.
    EXPECT_EQ(l->getContentSize().width, 40.f);
    size_t lines = 0;
    // Each comparison adds 0 or 1. U+0078 is 'x', which occurs twice in the text but may be
    // reported only once.
    for (const LogLine& line : Log::recent()) lines += line.text.find("no glyph for U+0078") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

TEST_F(LabelBitmapFontTest, MissingFontFallsBackToTheSystemFontWithALogLine) {
    RefPtr<Label> l = Label::createWithBMFont(dir_.file("fonts/none.fnt"), "123");
    EXPECT_TRUE(Log::contains("none.fnt missing or unreadable"));
    EXPECT_EQ(l->getKind(), Label::Kind::SYSTEM_FONT);
    EXPECT_GT(l->getContentSize().width, 0.f);
    float defaultHeight = l->getContentSize().height;
    // The bitmap font size setter must still work after the fallback, where it resizes the system
    // font.
    l->setBMFontSize(60.f);
    EXPECT_GT(l->getContentSize().height, defaultHeight);
    EXPECT_NE(l->getTexture(), nullptr);
}

TEST_F(LabelBitmapFontTest, MissingPageDrawsNothing) {
    // The font file itself is valid and only its page image is absent, so metrics and drawing can
    // be told apart.
    std::string fnt = dir_.write("fonts/nopage.fnt", writeBitmapFont([] {
        BitmapFontDef font = digitsFont();
        font.pageFile = "gone.png";
        return font;
    }()));
    RefPtr<Label> l = Label::createWithBMFont(fnt, "10");
    // Measuring needs only the metrics: 20 - 2 + 20 wide and one line high, as with a page
    // present.
    EXPECT_EQ(l->getContentSize(), Size(38.f, 38.f));
    RecordingRenderer renderer;
    l->draw(renderer, {AffineTransform::IDENTITY, Color4B::WHITE});
    EXPECT_TRUE(renderer.calls().empty());
}

}  // namespace
}  // namespace engine
