/*
 * Turns strings into ink on a canvas in two ways. A single line is rendered, measured and
 * re-rendered smaller until it fits its box, then placed by its ink bounds. A paragraph keeps its
 * font size, breaks between words and places its lines by baseline. Both take their masks from the
 * shared fonts and end in the same painting step, which lays down shadow, outline and fill in that
 * order.
 */
#include "tools/assetgen/art/Text.h"

#include <sstream>
#include <vector>

#include "tools/assetgen/raster/Fonts.h"

namespace assetgen {
namespace {

// The line at the largest size up to style.size whose ink fits the box.
TextMask fittedLine(const std::string& text, const Box& box, const TextStyle& style) {
    // The outline grows the ink on both sides, so twice its width is kept free.
    float margin = style.outlineWidth * 2;
    float size = style.size;
    TextMask line = Fonts::shared().renderLine(text, size);
    // A 250 pixel line in a 200 pixel box without outline gives scale 0.8, so size 32 becomes
    // about 24.8. The extra 3% allows for ink that doesn't shrink exactly in proportion. An empty
    // mask ends the loop before its size is used as a divisor.
    for (int attempt = 0; attempt < 4 && !line.mask.empty(); ++attempt) {
        float widthScale = (box.width() - margin) / line.mask.width();
        float heightScale = (box.height() - margin) / line.mask.height();
        float scale = std::min(widthScale, heightScale);
        if (scale >= 1.f) break;
        size *= scale * 0.97f;
        line = Fonts::shared().renderLine(text, size);
    }
    return line;
}

Paint fillPaint(const TextStyle& style, float top, float bottom) {
    // A fully transparent fillBottom, the default, means one flat colour.
    if (style.fillBottom.a <= 0.f) return Paint::solid(style.fill);
    return Paint::vertical(top, style.fill, bottom, style.fillBottom);
}

void paintLine(Canvas& canvas, const TextMask& line, Vec2 topLeft, const TextStyle& style) {
    if (style.shadow.a > 0.f) {
        // Dilating widens the mask by whole pixels on each side, so it is drawn that much further
        // up and left to stay centred on the ink: a width of 3.2 shifts it by 4.
        int reach = static_cast<int>(std::ceil(style.outlineWidth));
        AlphaMask shadow = style.outlineWidth > 0.f ? line.mask.dilated(style.outlineWidth) : line.mask.padded(0);
        Vec2 at = topLeft - Vec2(reach, reach) + style.shadowOffset;
        canvas.drawMask(shadow, at.x, at.y, style.shadow);
    }
    if (style.outlineWidth > 0.f && style.outline.a > 0.f) {
        int reach = static_cast<int>(std::ceil(style.outlineWidth));
        canvas.drawMask(line.mask.dilated(style.outlineWidth), topLeft.x - reach, topLeft.y - reach, style.outline);
    }
    // The fill goes last and covers the middle of the dilated mask, leaving only the rim visible
    // as outline.
    canvas.drawMask(line.mask, topLeft.x, topLeft.y, fillPaint(style, topLeft.y, topLeft.y + line.mask.height()));
}

std::vector<std::string> words(const std::string& text) {
    // Any run of whitespace separates words, so line breaks and double spaces in the text are not
    // kept.
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

}  // namespace

void drawText(Canvas& canvas, const std::string& text, const Box& box, const TextStyle& style) {
    TextMask line = fittedLine(text, box, style);
    if (line.mask.empty()) return;
    float y = box.centre().y - line.mask.height() / 2.f;
    float x = box.centre().x - line.mask.width() / 2.f;
    // The ink moves in by the outline width so that the outline, not the letter, starts at the box
    // edge.
    if (style.align == TextAlign::LEFT) x = box.x0 + style.outlineWidth;
    paintLine(canvas, line, {x, y}, style);
}

float drawParagraph(Canvas& canvas, const std::string& text, const Box& box, const TextStyle& style,
                    float lineSpacing) {
    Fonts& fonts = Fonts::shared();
    float lineHeight = style.size * lineSpacing;
    float top = box.y0;
    std::string current;
    auto flush = [&]() {
        // Nothing pending means no line is used up, so a text without words returns height 0.
        if (current.empty()) return;
        TextMask line = fonts.renderLine(current, style.size);
        // Place every line on a common baseline grid so lines with and without ascenders align.
        float baselineY = top + style.size;
        paintLine(canvas, line, {box.x0, baselineY - line.baseline}, style);
        top += lineHeight;
        current.clear();
    };
    for (const std::string& word : words(text)) {
        std::string candidate = current.empty() ? word : current + " " + word;
        // The test needs a pending line, so a word wider than the box gets a line of its own and
        // runs past the edge unbroken.
        if (!current.empty() && fonts.measure(candidate, style.size) > box.width()) {
            flush();
            candidate = word;
        }
        current = candidate;
    }
    // The loop flushes only when a word doesn't fit, so the last line is still pending here.
    flush();
    // Three lines of size 20 at spacing 1.3 return 78. The box height is not consulted, so callers
    // compare the result themselves.
    return top - box.y0;
}

}  // namespace assetgen
