// Where lines may break in text without spaces: Thai at its word boundaries (libthai's
// dictionary), Chinese and Japanese between characters but not inside katakana words or before
// closing punctuation; and a wrapped Thai label breaks between words, never inside one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/LineBreaks.h"
#include "engine/text/TextLayout.h"

namespace {

std::vector<size_t> Breaks(const std::u32string& text) { return engine::lineBreakOpportunities(text, 0, text.size()); }

TEST(LineBreaks, FollowWordsInThaiAndCharactersInChineseAndJapanese) {
    const struct {
        std::u32string text;
        std::vector<size_t> breaks;
    } cases[] = {
        {U"ความยินยอมของคุณ", {4, 10, 13}},  // ความ|ยินยอม|ของ|คุณ
        {U"广告合作", {1, 2, 3}},
        {U"同意する。", {1, 2, 3}},  // never before "。"
        {U"「はい」", {2}},          // never after "「" nor before "」"
        {U"コンティニュー", {}},     // one katakana word
        {U"ゲームを", {3}},          // after the word, before the particle
        {U"Watch Ad", {}},           // spaces are the caller's
    };
    for (const auto& c : cases) EXPECT_EQ(Breaks(c.text), c.breaks) << c.breaks.size();
}

// Every code point is one cluster of advance 10.
class FixedWidthShaper : public engine::LineShaper {
public:
    std::vector<engine::LaidOutGlyph> shapeLine(const std::u32string& text, size_t begin, size_t end) const override {
        std::vector<engine::LaidOutGlyph> glyphs;
        for (size_t i = begin; i < end; ++i) {
            engine::LaidOutGlyph glyph;
            glyph.codePoint = text[i];
            glyph.cluster = i;
            glyph.x = 10.f * static_cast<float>(i - begin);
            glyph.advance = 10.f;
            glyphs.push_back(glyph);
        }
        return glyphs;
    }
};

TEST(LineBreaks, AWrappedThaiLineBreaksBetweenWords) {
    const std::u32string text = U"ความยินยอมของคุณ";
    engine::TextLayoutOptions options;
    options.maxLineWidth = 125.f;  // twelve code points: "ความยินยอม" fits, "ของ" does not
    const engine::TextLayout layout = engine::layoutText(text, FixedWidthShaper(), options);
    ASSERT_EQ(layout.lineCount, 2);
    for (const engine::LaidOutGlyph& glyph : layout.glyphs)
        EXPECT_EQ(glyph.line, glyph.cluster < 10 ? 0 : 1) << glyph.cluster;
}

}  // namespace
