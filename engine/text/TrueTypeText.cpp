/*
 * Measures a text when constructed and paints it into an RGBA image on request. The constructor
 * lays out the glyphs inside the space left by the outline and fixes the size and the first line's
 * top. Rendering uses those stored values to merge the glyphs into one coverage mask, grows a copy
 * of it for the outline and blends the two colours pixel by pixel. The masks and the image have
 * the same width, height and row order, so one index serves them all.
 */
#include "engine/text/TrueTypeText.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextShaper.h"

namespace engine {
namespace {

// Keeps the larger coverage where glyphs overlap, so nothing overflows: 120 drawn on 200 leaves
// 200. The position may be negative, and parts outside the mask are skipped.
void blitMax(const GlyphBitmap& glyph, int left, int top, int width, int height, std::vector<uint8_t>& mask) {
    for (int row = 0; row < glyph.height; ++row) {
        int y = top + row;
        if (y < 0 || y >= height) continue;
        for (int column = 0; column < glyph.width; ++column) {
            int x = left + column;
            if (x < 0 || x >= width) continue;
            uint8_t& target = mask[static_cast<size_t>(y) * width + x];
            target = std::max(target, glyph.coverage[static_cast<size_t>(row) * glyph.width + column]);
        }
    }
}

// The mask grown by a disc of the given radius: the coverage of the outline.
std::vector<uint8_t> dilate(const std::vector<uint8_t>& mask, int width, int height, int radius) {
    // The offsets within the radius, worked out once for all pixels; radius 1 gives five, the
    // centre and its four direct neighbours.
    std::vector<std::pair<int, int>> disc;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy <= radius * radius) disc.emplace_back(dx, dy);
        }
    }
    // Written to a second buffer, because growing in place would spread pixels that had just been
    // grown.
    std::vector<uint8_t> grown(mask.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t best = 0;
            for (const auto& [dx, dy] : disc) {
                int sx = x + dx, sy = y + dy;
                if (sx >= 0 && sx < width && sy >= 0 && sy < height)
                    best = std::max(best, mask[static_cast<size_t>(sy) * width + sx]);
            }
            grown[static_cast<size_t>(y) * width + x] = best;
        }
    }
    return grown;
}

// Fill over outline, both straight alpha; coverages scale each colour's alpha.
void composePixel(uint8_t* out, const Color4B& fill, float fillCoverage, const Color4B& outline,
                  float outlineCoverage) {
    float fillAlpha = fillCoverage * fill.a / 255.f;
    // The outline shows only through what the fill leaves open. Half-covered opaque white over a
    // full opaque black outline gives 0.5 + 0.5, an opaque pixel of grey 128.
    float outlineAlpha = outlineCoverage * outline.a / 255.f * (1.f - fillAlpha);
    float alpha = fillAlpha + outlineAlpha;
    // Also keeps the division by alpha below from dividing by zero.
    if (alpha <= 0.f) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    auto channel = [&](uint8_t f, uint8_t o) {
        return static_cast<uint8_t>(std::lround((f * fillAlpha + o * outlineAlpha) / alpha));
    };
    out[0] = channel(fill.r, outline.r);
    out[1] = channel(fill.g, outline.g);
    out[2] = channel(fill.b, outline.b);
    out[3] = static_cast<uint8_t>(std::lround(alpha * 255.f));
}

}  // namespace

TrueTypeText::TrueTypeText(FontFace* face, int pixelSize, const std::u32string& text, const TextBlockStyle& style,
                           const TrueTypeLook& look)
    : face_(face), pixelSize_(std::max(1, pixelSize)), look_(look) {
    // With a null face the layout stays empty as well, so the size is zero except where the style
    // fixes a dimension.
    if (face_) metrics_ = face_->lineMetrics(pixelSize_);
    lineHeight_ = style.lineHeight > 0.f ? style.lineHeight : metrics_.lineHeight;
    float padding = static_cast<float>(look_.outlineSize);

    TextLayoutOptions options;
    // The outline takes room on both sides: a width of 100 with an outline of 3 wraps at 94. The
    // floor of 1 matters because 0 would mean no wrapping at all.
    options.maxLineWidth = style.wrapWidth() > 0.f ? std::max(1.f, style.wrapWidth() - 2.f * padding) : 0.f;
    options.boxWidth = style.dimensions.width > 0.f ? std::max(1.f, style.dimensions.width - 2.f * padding) : 0.f;
    options.alignment = style.hAlignment;
    layout_ = face_ ? layoutText(text, TextShaper(face_, pixelSize_), options) : TextLayout{};

    bool empty = layout_.lineCount == 0;
    // The outline is added once above and once below the whole block, not per line: three lines of
    // 20 with an outline of 2 make 64.
    float textHeight = empty ? 0.f : layout_.lineCount * lineHeight_ + 2.f * padding;
    float width = empty ? 0.f : layout_.width + 2.f * padding;
    size_ = Size(style.dimensions.width > 0.f ? style.dimensions.width : width,
                 style.dimensions.height > 0.f ? style.dimensions.height : textHeight);
    // A text 64 high centred in a box of 100 has 18 above it, so with an outline of 2 its first
    // line starts at row 20.
    firstLineTop_ = verticalOffset(style, textHeight) + padding;
}

std::vector<uint8_t> TrueTypeText::coverageMask(int width, int height) const {
    std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
    // Glyphs sit centred in their line when the line height is not the font's own.
    float baselineInLine = (lineHeight_ - (metrics_.ascender + metrics_.descender)) * 0.5f + metrics_.ascender;
    GlyphBitmap glyph;
    for (const LaidOutGlyph& placed : layout_.glyphs) {
        // A glyph that yields no bitmap is skipped and the rest are still drawn.
        if (!placed.face->renderGlyph(placed.glyphIndex, pixelSize_, glyph)) continue;
        // With ascender 16, descender 4 and line height 30, the baseline lies (30 - 20) / 2 + 16 =
        // 21 below the line's top. The descender counts as a positive depth.
        float baseline = firstLineTop_ + placed.line * lineHeight_ + baselineInLine;
        // Layout x starts at 0 inside the outline, so the outline's width is added back here.
        int left = static_cast<int>(std::lround(look_.outlineSize + placed.x)) + glyph.left;
        // Layout y points up while image rows count down, hence the subtraction.
        int top = static_cast<int>(std::lround(baseline - placed.y)) - glyph.top;
        blitMax(glyph, left, top, width, height, mask);
    }
    return mask;
}

Image TrueTypeText::render() const {
    Image image;
    // Rounded up so a fractional size keeps its last partly used column and row: 10.2 becomes 11.
    image.width = static_cast<int>(std::ceil(size_.width));
    image.height = static_cast<int>(std::ceil(size_.height));
    if (image.empty()) return Image{};
    image.pixels.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    std::vector<uint8_t> fill = coverageMask(image.width, image.height);
    // Without an outline, a zero mask lets the same blending loop serve both cases.
    std::vector<uint8_t> outline = look_.outlineSize > 0 ? dilate(fill, image.width, image.height, look_.outlineSize)
                                                         : std::vector<uint8_t>(fill.size(), 0);
    for (size_t i = 0; i < fill.size(); ++i)
        composePixel(&image.pixels[i * 4], look_.fill, fill[i] / 255.f, look_.outline, outline[i] / 255.f);
    return image;
}

}  // namespace engine
