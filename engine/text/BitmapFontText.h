#pragma once
// A text laid out in a bitmap font: its size and the glyph quads cut from the font's page.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/sprites/TexturedQuad.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextBlockStyle.h"
#include "engine/text/TextLayout.h"

namespace engine {

class BitmapFontText {
public:
    // `fontSize` scales the font from its native size; 0 keeps the native size.
    BitmapFontText(const BitmapFont& font, const std::u32string& text, float fontSize, const TextBlockStyle& style);

    Size getSize() const { return size_; }
    float getLineHeight() const { return lineHeight_; }
    // One quad per visible glyph in the label's space (origin bottom-left), for a page of the
    // given pixel size.
    std::vector<TexturedQuad> quads(float pageWidth, float pageHeight) const;

private:
    const BitmapFont& font_;
    float scale_ = 1.f;
    float lineHeight_ = 0.f;
    float top_ = 0.f;  // label-space y of the first line's top
    TextLayout layout_;
    Size size_;
};

}  // namespace engine
