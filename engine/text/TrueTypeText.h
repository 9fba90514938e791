#pragma once
// A text shaped with HarfBuzz and rasterised with FreeType: sizes from the shaped advances (no
// rendering needed), and the whole text as one RGBA image when it is drawn. Runs of a script the
// primary face lacks are drawn with the fallback chain of FontLibrary.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextBlockStyle.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TrueTypeLook {
    Color4B fill = Color4B::WHITE;
    Color4B outline = Color4B::BLACK;
    int outlineSize = 0;  // pixels around the glyphs; 0 = no outline
};

class TrueTypeText {
public:
    // `face` may be null (no fonts on the system): the text then has no size and no pixels.
    TrueTypeText(FontFace* face, int pixelSize, const std::u32string& text, const TextBlockStyle& style,
                 const TrueTypeLook& look);

    Size getSize() const { return size_; }
    float getLineHeight() const { return lineHeight_; }
    // The text at one image pixel per design unit, covering exactly getSize(); glyphs outside a
    // fixed box are cut off.
    Image render() const;

private:
    std::vector<uint8_t> coverageMask(int width, int height) const;

    FontFace* face_;
    int pixelSize_;
    TrueTypeLook look_;
    FontLineMetrics metrics_;
    float lineHeight_ = 0.f;
    float firstLineTop_ = 0.f;  // image row of the first line's top
    TextLayout layout_;
    Size size_;
};

}  // namespace engine
