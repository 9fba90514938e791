/*
 * Lays out text in a bitmap font and turns the placed glyphs into textured quads. The constructor
 * settles scale and line height, passes a shaper to layoutText(), then derives the box size and
 * the top of the first line. quads() needs the page size only for texture coordinates, so
 * measuring works without a page. The font is held by reference and must outlive the object.
 */
#include "engine/text/BitmapFontText.h"

#include <cstdlib>

namespace engine {
namespace {

// One glyph per code point; kerning moves a glyph and counts in its advance.
class BitmapShaper : public LineShaper {
public:
    BitmapShaper(const BitmapFont& font, float scale) : font_(font), scale_(scale) {}
    std::vector<LaidOutGlyph> shapeLine(const std::u32string& text, size_t begin, size_t end) const override {
        std::vector<LaidOutGlyph> glyphs;
        float pen = 0.f;
        for (size_t i = begin; i < end; ++i) {
            // The first glyph of the range gets no kerning, so the character before the range does
            // not shift it.
            float kerning = i > begin ? font_.kerning(text[i - 1], text[i]) * scale_ : 0.f;
            const BitmapFontChar* glyph = font_.findChar(text[i]);
            // A missing glyph still gets an entry, with no width of its own, so each code point
            // keeps its cluster index; quads() skips it later.
            float advance = glyph ? glyph->xadvance * scale_ : 0.f;
            LaidOutGlyph placed;
            placed.codePoint = text[i];
            placed.cluster = i;
            // With the pen at 20, kerning -2 and a scaled advance of 10, the glyph sits at 18 and
            // the pen moves on to 28.
            placed.x = pen + kerning;
            placed.advance = kerning + advance;
            glyphs.push_back(placed);
            pen += placed.advance;
        }
        return glyphs;
    }

private:
    const BitmapFont& font_;
    float scale_;
};

}  // namespace

BitmapFontText::BitmapFontText(const BitmapFont& font, const std::u32string& text, float fontSize,
                               const TextBlockStyle& style)
    : font_(font) {
    // The stored size may be negative, so only its magnitude counts: -32 with a fontSize of 16
    // gives scale 0.5. If either size is missing, the scale stays 1.
    int nativeSize = std::abs(font.getDef().size);
    scale_ = fontSize > 0.f && nativeSize > 0 ? fontSize / static_cast<float>(nativeSize) : 1.f;
    lineHeight_ = style.lineHeight > 0.f ? style.lineHeight : font.getDef().lineHeight * scale_;

    TextLayoutOptions options{style.wrapWidth(), style.dimensions.width, style.hAlignment};
    layout_ = layoutText(text, BitmapShaper(font, scale_), options);
    float textHeight = layout_.lineCount * lineHeight_;
    size_ = Size(layout_.width, style.dimensions.height > 0.f ? style.dimensions.height : textHeight);
    top_ = size_.height - verticalOffset(style, textHeight);
}

std::vector<TexturedQuad> BitmapFontText::quads(float pageWidth, float pageHeight) const {
    std::vector<TexturedQuad> quads;
    if (pageWidth <= 0.f || pageHeight <= 0.f) return quads;
    quads.reserve(layout_.glyphs.size());
    for (const LaidOutGlyph& placed : layout_.glyphs) {
        const BitmapFontChar* glyph = font_.findChar(placed.codePoint);
        // A glyph without area, such as a typical space, has already moved the pen during layout
        // and needs no quad.
        if (!glyph || glyph->width <= 0 || glyph->height <= 0) continue;
        float width = glyph->width * scale_;
        float height = glyph->height * scale_;
        float left = placed.x + glyph->xoffset * scale_;
        float glyphTop = top_ - placed.line * lineHeight_ - glyph->yoffset * scale_;
        TexturedQuad quad;
        quad.rect = Rect(left, glyphTop - height, width, height);
        quad.uLeft = glyph->x / pageWidth;
        quad.uRight = (glyph->x + glyph->width) / pageWidth;
        quad.vTop = glyph->y / pageHeight;
        quad.vBottom = (glyph->y + glyph->height) / pageHeight;
        quads.push_back(quad);
    }
    return quads;
}

}  // namespace engine
