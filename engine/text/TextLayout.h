#pragma once
// Line breaking and horizontal alignment shared by bitmap-font and FreeType labels. The layout
// works on clusters (the code points that draw together, such as a consonant and its vowel
// signs), so lines never break inside one, and Thai lines break between words. It only needs glyph advances, so it runs
// headless and gives label sizes without rendering.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/TextAlignment.h"

namespace engine {

class FontFace;

struct LaidOutGlyph {
    char32_t codePoint = 0;       // first code point of the glyph's cluster
    uint32_t glyphIndex = 0;      // index in `face`; unused by bitmap fonts
    FontFace* face = nullptr;     // null for bitmap fonts
    size_t cluster = 0;           // index in the text of the cluster's first code point
    int line = 0;                 // 0 = top line
    float x = 0.f;                // pen position plus offset of the glyph's origin, from the box's left
    float y = 0.f;                // offset above the baseline
    float advance = 0.f;          // pen movement after the glyph
};

// Places the glyphs of part of a text as one line starting at pen 0, in drawing order.
class LineShaper {
public:
    virtual ~LineShaper() = default;
    virtual std::vector<LaidOutGlyph> shapeLine(const std::u32string& text, size_t begin, size_t end) const = 0;
};

struct TextLayoutOptions {
    float maxLineWidth = 0.f;  // lines wrap beyond this width; 0 = no wrapping
    float boxWidth = 0.f;      // width lines align in; 0 = the widest line
    TextHAlignment alignment = TextHAlignment::LEFT;
};

struct TextLayout {
    std::vector<LaidOutGlyph> glyphs;  // spaces included; explicit line breaks are not glyphs
    int lineCount = 0;                 // 0 for an empty text
    float width = 0.f;                 // the box width, or the widest line when none is given
};

// Breaks at '\n', and where a line would pass maxLineWidth: after its last space or at its last
// break opportunity (LineBreaks.h: between CJK characters, at Thai word boundaries), whichever
// comes later, else before the overflowing cluster (a word longer than the line). Spaces at the
// start of a wrapped line and at the end of any line take no width.
TextLayout layoutText(const std::u32string& text, const LineShaper& shaper, const TextLayoutOptions& options);

}  // namespace engine
