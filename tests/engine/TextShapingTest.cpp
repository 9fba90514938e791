// Shaped FreeType text: glyph order, marks and runs of hard cases in Hindi, Thai and a mixed
// Latin/Hangul line, and line wrapping that never splits a cluster.

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextShaper.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr int kPixelSize = 40;

class TextShapingTest : public testing::QuietLogTest {
protected:
    std::vector<LaidOutGlyph> shape(const std::u32string& text) const {
        return TextShaper(FontLibrary::getInstance()->defaultFace(), kPixelSize).shapeLine(text, 0, text.size());
    }
    // Top edge of the glyph's ink above the baseline, with the shaper's offset.
    static float inkTop(const LaidOutGlyph& glyph) {
        GlyphBitmap bitmap;
        EXPECT_TRUE(glyph.face->renderGlyph(glyph.glyphIndex, kPixelSize, bitmap));
        return static_cast<float>(bitmap.top) + glyph.y;
    }
};

TEST_F(TextShapingTest, DevanagariVowelSignIDrawsBeforeItsConsonant) {
    constexpr char32_t ka = U'\u0915', ssa = U'\u0937';
    struct Case {
        const char* name;
        std::u32string text;
        bool conjunct;  // ka + virama + ssa join into one glyph that is neither letter
    };
    const Case cases[] = {
        {"ki", U"\u0915\u093F", false},
        {"kssi", U"\u0915\u094D\u0937\u093F", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LaidOutGlyph> glyphs = shape(c.text);
        ASSERT_EQ(glyphs.size(), 2u);  // the vowel sign (in the font's form for its width), then the consonant
        FontFace* face = glyphs[0].face;
        ASSERT_TRUE(face->hasGlyph(ka));
        EXPECT_LT(glyphs[0].x, glyphs[1].x);
        EXPECT_NE(glyphs[0].glyphIndex, face->glyphIndex(ka));
        if (c.conjunct) {
            EXPECT_NE(glyphs[1].glyphIndex, face->glyphIndex(ka));
            EXPECT_NE(glyphs[1].glyphIndex, face->glyphIndex(ssa));
        } else {
            EXPECT_EQ(glyphs[1].glyphIndex, face->glyphIndex(ka));
        }
        for (const LaidOutGlyph& glyph : glyphs) EXPECT_EQ(glyph.cluster, 0u);  // one unit for wrapping
    }
}

TEST_F(TextShapingTest, ThaiToneMarkStacksAboveTheUpperVowel) {
    std::vector<LaidOutGlyph> glyphs = shape(U"\u0E17\u0E35\u0E48");  // tho thahan + sara ii + mai ek
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].glyphIndex, glyphs[0].face->glyphIndex(U'\u0E17'));
    EXPECT_FLOAT_EQ(glyphs[1].advance, 0.f);  // marks take no room on the line
    EXPECT_FLOAT_EQ(glyphs[2].advance, 0.f);
    EXPECT_GT(inkTop(glyphs[1]), inkTop(glyphs[0]));  // the vowel sits above the consonant
    EXPECT_GT(inkTop(glyphs[2]), inkTop(glyphs[1]));  // and the tone mark above the vowel
}

TEST_F(TextShapingTest, MixedLatinAndHangulLineUsesOneFacePerScriptInTextOrder) {
    std::vector<LaidOutGlyph> glyphs = shape(U"Go \uD55C\uAD6D!");
    ASSERT_EQ(glyphs.size(), 6u);
    FontFace* latin = FontLibrary::getInstance()->defaultFace();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].cluster, i);
        if (i > 0) {
            EXPECT_GT(glyphs[i].x, glyphs[i - 1].x);
        }
        EXPECT_NE(glyphs[i].glyphIndex, 0u) << "missing glyph at " << i;
    }
    EXPECT_EQ(glyphs[0].face, latin);
    EXPECT_EQ(glyphs[2].face, latin);  // the space stays with the Latin run
    EXPECT_NE(glyphs[3].face, latin);
    EXPECT_EQ(glyphs[4].face, glyphs[3].face);
    EXPECT_EQ(glyphs[5].face, glyphs[4].face);  // punctuation stays with the Hangul run
}

TEST_F(TextShapingTest, WrappingKeepsEveryClusterWhole) {
    TextShaper shaper(FontLibrary::getInstance()->defaultFace(), kPixelSize);
    struct Case {
        const char* name;
        std::u32string text;
        int lines;
    };
    const Case cases[] = {
        {"hindi", U"\u0915\u093F\u0915\u094D\u0937\u093F\u0915\u093F", 3},
        {"thai", U"\u0E17\u0E35\u0E48\u0E17\u0E35\u0E48", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayoutOptions options;
        options.maxLineWidth = 1.f;  // narrower than any cluster: one cluster a line
        TextLayout layout = layoutText(c.text, shaper, options);
        EXPECT_EQ(layout.lineCount, c.lines);
        for (size_t i = 1; i < layout.glyphs.size(); ++i) {
            if (layout.glyphs[i].cluster == layout.glyphs[i - 1].cluster) {
                EXPECT_EQ(layout.glyphs[i].line, layout.glyphs[i - 1].line);
            }
        }
    }
}

}  // namespace
}  // namespace engine
