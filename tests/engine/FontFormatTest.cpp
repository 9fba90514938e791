// The bitmap font text format and UTF-8 decoding.

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/base/Log.h"
#include "engine/formats/BitmapFontFormat.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using FontFormatTest = testing::QuietLogTest;

// Builds a font whose values are awkward to write as text: spaces in the face and page names, a
// negative kerning amount and a code point far outside ASCII.
BitmapFontDef sampleFont() {
    BitmapFontDef font;
    font.face = "DejaVu Sans Bold";
    font.size = 32;
    font.lineHeight = 38;
    font.base = 30;
    font.pageFile = "num block.png";
    font.scaleW = 256;
    font.scaleH = 128;
    // The values stand in the order id, x, y, width, height, xoffset, yoffset, xadvance. The third
    // glyph thus lies at 40,30, is 30 wide and 31 high, and advances by 32.
    font.chars = {{'0', 0, 0, 18, 26, 1, 4, 20}, {'1', 20, 0, 12, 26, 3, 4, 20}, {0xAC00, 40, 30, 30, 31, 0, 2, 32}};
    font.kernings = {{'1', '0', -2}};
    return font;
}

// Writes the sample and parses it back, so writer and parser must agree on names, quoting and
// signs. The counts are asserted before the entries are indexed.
TEST_F(FontFormatTest, WrittenFontParsesBackUnchanged) {
    BitmapFontDef written = sampleFont();
    BitmapFontDef read;
    ASSERT_TRUE(parseBitmapFont(writeBitmapFont(written), read));
    EXPECT_EQ(read.face, written.face);
    EXPECT_EQ(read.size, 32);
    EXPECT_EQ(read.lineHeight, 38);
    EXPECT_EQ(read.base, 30);
    EXPECT_EQ(read.pageFile, "num block.png");
    EXPECT_EQ(read.scaleW, 256);
    EXPECT_EQ(read.scaleH, 128);
    ASSERT_EQ(read.chars.size(), 3u);
    const BitmapFontChar& hangul = read.chars[2];
    EXPECT_EQ(hangul.id, 0xAC00u);
    EXPECT_EQ(hangul.x, 40);
    EXPECT_EQ(hangul.y, 30);
    EXPECT_EQ(hangul.width, 30);
    EXPECT_EQ(hangul.height, 31);
    EXPECT_EQ(hangul.xoffset, 0);
    EXPECT_EQ(hangul.yoffset, 2);
    EXPECT_EQ(hangul.xadvance, 32);
    ASSERT_EQ(read.kernings.size(), 1u);
    EXPECT_EQ(read.kernings[0].first, static_cast<uint32_t>('1'));
    EXPECT_EQ(read.kernings[0].second, static_cast<uint32_t>('0'));
    EXPECT_EQ(read.kernings[0].amount, -2);
}

TEST_F(FontFormatTest, ReadsFilesWithExtraKeysAndWindowsLineEnds) {
    // Keys such as padding and chnl must not disturb the parser, nor must the runs of spaces
    // between the glyph's values. The page name is the last value on its line, so a carriage
    // return kept by mistake would show up in it.
    const std::string text =
        "info face=\"Arial\" size=-24 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\r\n"
        "common lineHeight=27 base=22 scaleW=64 scaleH=64 pages=1 packed=0\r\n"
        "page id=0 file=\"arial.png\"\r\n"
        "chars count=1\r\n"
        "char id=65   x=2  y=3  width=14 height=17 xoffset=-1 yoffset=5 xadvance=15 page=0 chnl=15\r\n";
    BitmapFontDef read;
    ASSERT_TRUE(parseBitmapFont(text, read));
    EXPECT_EQ(read.face, "Arial");
    // The minus sign of the size is kept, not dropped or turned into an error.
    EXPECT_EQ(read.size, -24);
    EXPECT_EQ(read.pageFile, "arial.png");
    ASSERT_EQ(read.chars.size(), 1u);
    EXPECT_EQ(read.chars[0].xoffset, -1);
    EXPECT_EQ(read.chars[0].xadvance, 15);
}

// A damaged font's huge geometry would reach the renderer; metrics are held to a page's size.
TEST_F(FontFormatTest, HugeMetricsAreHeldToWhatAFontPageCanHold) {
    // Values are cut to the range from -16384 to 16384, keeping their sign. The line height does
    // not even fit in 32 bits, and an xadvance of 70000 merely truncated to 16 bits would come out
    // as 4464. There is no info line, so parsing must succeed without one.
    const std::string text =
        "common lineHeight=99999999999 base=-2147483648 scaleW=64 scaleH=64\n"
        "page id=0 file=\"x.png\"\n"
        "char id=65 x=2147483647 y=5 width=900000000 height=-900000000 xoffset=1 yoffset=2 xadvance=70000\n";
    BitmapFontDef read;
    ASSERT_TRUE(parseBitmapFont(text, read));
    EXPECT_EQ(read.lineHeight, 16384);
    EXPECT_EQ(read.base, -16384);
    ASSERT_EQ(read.chars.size(), 1u);
    EXPECT_EQ(read.chars[0].x, 16384);
    EXPECT_EQ(read.chars[0].width, 16384);
    EXPECT_EQ(read.chars[0].height, -16384);
    EXPECT_EQ(read.chars[0].xadvance, 16384);
    EXPECT_EQ(read.chars[0].y, 5) << "ordinary values stay";
}

TEST_F(FontFormatTest, TextWithoutCommonPageOrGlyphsIsRejectedWithALogLine) {
    // The last three texts each leave out one required part: the common line, the page line and
    // the glyphs, in that order.
    const char* broken[] = {
        "",
        "not a font at all",
        "info face=\"x\" size=10\npage id=0 file=\"x.png\"\nchar id=65 width=1 height=1 xadvance=1\n",
        "common lineHeight=10 base=8\nchar id=65 width=1 height=1 xadvance=1\n",
        "common lineHeight=10 base=8\npage id=0 file=\"x.png\"\n",
    };
    for (const char* text : broken) {
        // Cleared for each text, so that the line logged for one cannot satisfy the check for the
        // next.
        Log::clearRecent();
        BitmapFontDef read;
        EXPECT_FALSE(parseBitmapFont(text, read)) << text;
        EXPECT_TRUE(Log::contains("not a bitmap font")) << text;
    }
}

// Compares whole code point sequences, so the number of replacement characters counts as well as
// their place. It needs no log and therefore uses no fixture.
TEST(Utf8Test, DecodesEveryLengthAndReplacesMalformedBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // A broken sequence must not swallow the valid byte after it: E3 followed by A gives one
    // U+FFFD and then A. The overlong pair C0 AF gives two replacements, one for each byte, while
    // the three bytes of the surrogate give a single one. The literals before A are split because
    // A would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"", U""},
        {"A1 ", U"A1 "},
        {"\xC3\xA9", U"\u00E9"},                       // é
        {"\xED\x95\x9C\xEA\xB8\x80", U"\uD55C\uAE00"},  // 한글
        {"\xE3\x81\x82", U"\u3042"},                   // あ
        {"\xF0\x9F\x98\x80", U"\U0001F600"},            // four bytes
        {"\xFF" "A", U"\uFFFDA"},                     // byte that cannot lead
        {"\xE3\x81", U"\uFFFD"},                        // truncated at the end
        {"\xE3" "A", U"\uFFFDA"},                     // continuation missing
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                  // overlong lead is invalid
        {"\xED\xA0\x80", U"\uFFFD"},                    // surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.bytes;
}

}  // namespace
}  // namespace engine
