#pragma once
// Line breaking and horizontal alignment shared by bitmap-font and FreeType labels. The layout
// only needs glyph advances, so it runs headless and gives label sizes without rendering.

#include <string>
#include <vector>

#include "engine/text/TextAlignment.h"

namespace engine {

// Advances in output units (design units for labels) of the font being laid out.
class GlyphMeasurer {
public:
    virtual ~GlyphMeasurer() = default;
    virtual float advance(char32_t codePoint) const = 0;
    // Added between two neighbouring glyphs of a line.
    virtual float kerning(char32_t left, char32_t right) const { return 0.f; }
};

struct TextLayoutOptions {
    float maxLineWidth = 0.f;  // lines wrap beyond this width; 0 = no wrapping
    float boxWidth = 0.f;      // width lines align in; 0 = the widest line
    TextHAlignment alignment = TextHAlignment::LEFT;
};

struct LaidOutGlyph {
    char32_t codePoint = 0;
    int line = 0;      // 0 = top line
    float x = 0.f;     // pen position of the glyph's origin from the left of the box
};

struct TextLayout {
    std::vector<LaidOutGlyph> glyphs;  // spaces included; explicit line breaks are not glyphs
    int lineCount = 0;                 // 0 for an empty text
    float width = 0.f;                 // the box width, or the widest line when none is given
};

// Breaks at '\n', and where a line would pass maxLineWidth: after its last space, or before the
// overflowing character when the line has no space (so CJK text wraps by character). Spaces at
// the start of a wrapped line and at the end of any line take no width.
TextLayout layoutText(const std::u32string& text, const GlyphMeasurer& measurer, const TextLayoutOptions& options);

}  // namespace engine
