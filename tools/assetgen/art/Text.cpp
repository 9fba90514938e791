/*
 * Renders words with the shared fonts and paints them as one fitted line, a caption of one or two
 * lines, or a wrapped paragraph. drawCaption tries out sizes with fittedLine and leaves the
 * painting to drawText. drawParagraph and paragraphSizeToFit both wrap through wrappedLines, so a
 * size chosen by the second gives the same lines in the first. Each drawing function opens a
 * DrawingCall, and a depth counter per thread lets only the outermost one report to the DrawnTexts
 * now in force.
 */
#include "tools/assetgen/art/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"
#include "tools/assetgen/raster/Fonts.h"

namespace assetgen {
namespace {

// A caption keeps one line down to this share of its size, then wraps to two.
constexpr float kShrinkBeforeWrapping = 0.75f;

// The line at the largest size up to style.size whose ink fits the box; that size in *fitted.
TextMask fittedLine(const std::string& text, const Box& box, const TextStyle& style, float* fitted = nullptr) {
    // Room for the outline on both sides. The box must be larger than this, or the scale below is
    // no longer positive.
    float margin = style.outlineWidth * 2;
    float size = style.size;
    TextMask line = Fonts::shared().renderLine(text, size);
    for (int attempt = 0; attempt < 4 && !line.mask.empty(); ++attempt) {
        float widthScale = (box.width() - margin) / line.mask.width();
        float heightScale = (box.height() - margin) / line.mask.height();
        float scale = std::min(widthScale, heightScale);
        if (scale >= 1.f) break;
        size *= scale * 0.97f;
        line = Fonts::shared().renderLine(text, size);
    }
    if (fitted) *fitted = size;
    return line;
}

Paint fillPaint(const TextStyle& style, float top, float bottom) {
    // A fully transparent bottom colour, the default, means one plain colour.
    if (style.fillBottom.a <= 0.f) return Paint::solid(style.fill);
    return Paint::vertical(top, style.fill, bottom, style.fillBottom);
}

// Paints from back to front: shadow, outline, then the letters. topLeft is the corner of the
// letters' own ink, without the outline.
void paintLine(Canvas& canvas, const TextMask& line, Vec2 topLeft, const TextStyle& style) {
    if (style.shadow.a > 0.f) {
        // The widened mask starts further up and left than the letters, by the outline width
        // rounded up (1.5 gives 2), so it is moved back by that much to stay centred on them.
        int reach = static_cast<int>(std::ceil(style.outlineWidth));
        AlphaMask shadow = style.outlineWidth > 0.f ? line.mask.dilated(style.outlineWidth) : line.mask.padded(0);
        Vec2 at = topLeft - Vec2(reach, reach) + style.shadowOffset;
        canvas.drawMask(shadow, at.x, at.y, style.shadow);
    }
    if (style.outlineWidth > 0.f && style.outline.a > 0.f) {
        int reach = static_cast<int>(std::ceil(style.outlineWidth));
        canvas.drawMask(line.mask.dilated(style.outlineWidth), topLeft.x - reach, topLeft.y - reach, style.outline);
    }
    canvas.drawMask(line.mask, topLeft.x, topLeft.y, fillPaint(style, topLeft.y, topLeft.y + line.mask.height()));
}

std::string encode(const std::u32string& text, size_t begin, size_t end) {
    std::string out;
    for (size_t i = begin; i < end; ++i) engine::appendUtf8(text[i], out);
    return out;
}

// The pieces a paragraph may wrap between: its words, and inside a word the parts between the
// engine's break opportunities (CJK characters, Thai words). `spaced` pieces follow a space.
struct Piece {
    std::string text;
    bool spaced = false;
};

// Runs of spaces count as one, and leading or trailing ones vanish. "Ball Shop" gives "Ball" and a
// spaced "Shop"; the first piece is never marked as spaced.
std::vector<Piece> pieces(const std::string& utf8) {
    const std::u32string text = engine::decodeUtf8(utf8);
    std::vector<Piece> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == U' ') ++i;
        size_t wordEnd = text.find(U' ', i);
        if (wordEnd == std::u32string::npos) wordEnd = text.size();
        // Only reached with nothing but spaces left, when i is already at the end.
        if (wordEnd == i) break;
        size_t start = i;
        // The cuts must come in ascending order, as each part starts where the last one ended.
        // Only a word's first part can be spaced, so joining the parts again adds no space inside
        // the word.
        for (size_t cut : engine::lineBreakOpportunities(text, i, wordEnd)) {
            out.push_back({encode(text, start, cut), start == i && !out.empty()});
            start = cut;
        }
        out.push_back({encode(text, start, wordEnd), start == i && !out.empty()});
        i = wordEnd;
    }
    return out;
}

}  // namespace

namespace {

// The innermost live DrawnTexts of this thread, or null when none is collecting.
thread_local DrawnTexts* recorder = nullptr;
thread_local int drawingDepth = 0;

// Marks one call of a drawing function; only the outermost one's text and size are collected.
class DrawingCall {
public:
    DrawingCall(const std::string& text, float askedSize) {
        // The depth is raised before recorder is tested, so it goes up even when nothing is
        // collecting and always matches the destructor's decrement.
        if (drawingDepth++ == 0 && recorder) {
            collector_ = recorder;
            index_ = recorder->add(text, askedSize);
        }
    }
    ~DrawingCall() { --drawingDepth; }
    DrawingCall(const DrawingCall&) = delete;
    DrawingCall& operator=(const DrawingCall&) = delete;

    void drawnAt(float size, int lines) {
        if (collector_) collector_->drawnAt(index_, size, lines);
    }

private:
    DrawnTexts* collector_ = nullptr;
    size_t index_ = 0;
};

}  // namespace

// Instances nest like a stack: the newest collects alone and its destructor hands back to the
// outer one. They must end in reverse order, on the thread that made them.
DrawnTexts::DrawnTexts() : outer_(recorder) { recorder = this; }

DrawnTexts::~DrawnTexts() { recorder = outer_; }

std::vector<std::string> DrawnTexts::texts() const {
    std::vector<std::string> out;
    for (const DrawnWords& words : drawn_) out.push_back(words.text);
    return out;
}

size_t DrawnTexts::add(const std::string& text, float askedSize) {
    // Assumes one line at the asked size until drawnAt reports the real result.
    drawn_.push_back({text, askedSize, askedSize, 1});
    return drawn_.size() - 1;
}

void DrawnTexts::drawnAt(size_t index, float size, int lines) {
    drawn_[index].drawnSize = size;
    drawn_[index].lines = lines;
}

void drawText(Canvas& canvas, const std::string& text, const Box& box, const TextStyle& style) {
    DrawingCall call(text, style.size);
    float fitted = style.size;
    TextMask line = fittedLine(text, box, style, &fitted);
    // Reported before the check for empty ink, so text that paints nothing is still recorded.
    call.drawnAt(fitted, 1);
    if (line.mask.empty()) return;
    float y = box.centre().y - line.mask.height() / 2.f;
    float x = box.centre().x - line.mask.width() / 2.f;
    // Shifted by the outline width so that the outline, not the letter, begins at the box's edge.
    if (style.align == TextAlign::LEFT) x = box.x0 + style.outlineWidth;
    paintLine(canvas, line, {x, y}, style);
}

namespace {

// The paragraph's lines at a size, wrapped to a width.
std::vector<std::string> wrappedLines(const std::string& text, float width, float size) {
    Fonts& fonts = Fonts::shared();
    std::vector<std::string> lines;
    std::string current;
    for (const Piece& piece : pieces(text)) {
        std::string candidate = current.empty() ? piece.text : current + (piece.spaced ? " " : "") + piece.text;
        // A piece wider than the whole line still gets a line of its own and runs over the width;
        // the check on current keeps an empty line from being pushed before it.
        if (!current.empty() && fonts.measure(candidate, size) > width) {
            lines.push_back(current);
            candidate = piece.text;
        }
        current = candidate;
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

}  // namespace

float drawParagraph(Canvas& canvas, const std::string& text, const Box& box, const TextStyle& style,
                    float lineSpacing) {
    DrawingCall call(text, style.size);
    Fonts& fonts = Fonts::shared();
    // Lines keep the asked size and may run below the box. Three lines of size 20 at spacing 1.3
    // return a height of 78, and empty text returns 0.
    const float lineHeight = style.size * lineSpacing;
    float top = box.y0;
    const std::vector<std::string> lines = wrappedLines(text, box.width(), style.size);
    call.drawnAt(style.size, static_cast<int>(lines.size()));
    for (const std::string& text : lines) {
        TextMask line = fonts.renderLine(text, style.size);
        // Place every line on a common baseline grid so lines with and without ascenders align.
        float baselineY = top + style.size;
        paintLine(canvas, line, {box.x0, baselineY - line.baseline}, style);
        top += lineHeight;
    }
    return top - box.y0;
}

void drawCaption(Canvas& canvas, const std::string& text, const Box& box, const TextStyle& style) {
    // Opened here so that the drawText calls below are nested and add no records of their own.
    DrawingCall call(text, style.size);
    float oneLineSize = 0.f;
    // A trial fit, wanted only for its size. A caption asked at 40 stays on one line if it fits at
    // 30 or more.
    fittedLine(text, box, style, &oneLineSize);
    const std::vector<Piece> parts = pieces(text);
    if (oneLineSize >= style.size * kShrinkBeforeWrapping || parts.size() < 2) {
        call.drawnAt(oneLineSize, 1);
        drawText(canvas, text, box, style);
        return;
    }
    // Split where the two halves come closest to the same width.
    auto join = [&parts](size_t begin, size_t end) {
        std::string out;
        for (size_t i = begin; i < end; ++i) out += (i > begin && parts[i].spaced ? " " : "") + parts[i].text;
        return out;
    };
    size_t split = 1;
    float best = std::numeric_limits<float>::max();
    // Both halves get at least one piece, and on a tie the earlier split stays.
    for (size_t k = 1; k < parts.size(); ++k) {
        const float difference = std::abs(Fonts::shared().measure(join(0, k), style.size) -
                                          Fonts::shared().measure(join(k, parts.size()), style.size));
        if (difference < best) best = difference, split = k;
    }
    const Box upper{box.x0, box.y0, box.x1, box.centre().y};
    const Box lower{box.x0, box.centre().y, box.x1, box.y1};
    float upperSize = 0.f, lowerSize = 0.f;
    fittedLine(join(0, split), upper, style, &upperSize);
    fittedLine(join(split, parts.size()), lower, style, &lowerSize);
    // Two lines are used only if they come out larger than one. If one line fits at 24 and the
    // halves at 28 and 31, both are drawn at 28; if the halves reach only 22, the single line
    // stays.
    if (std::min(upperSize, lowerSize) <= oneLineSize) {
        call.drawnAt(oneLineSize, 1);
        drawText(canvas, text, box, style);
        return;
    }
    TextStyle twoLines = style;
    twoLines.size = std::min(upperSize, lowerSize);
    call.drawnAt(twoLines.size, 2);
    drawText(canvas, join(0, split), upper, twoLines);
    drawText(canvas, join(split, parts.size()), lower, twoLines);
}

float paragraphSizeToFit(const std::string& text, const Box& box, const TextStyle& style, float minSize,
                         float lineSpacing) {
    float size = style.size;
    // Wraps afresh at each size, since smaller words may need fewer lines. Three lines at size 30
    // and spacing 1.3 need 117; in a box 100 high, if they stay three, the search stops at 25 with
    // 97.5. Only the height is tested.
    while (size > minSize) {
        const float height = static_cast<float>(wrappedLines(text, box.width(), size).size()) * size * lineSpacing;
        if (height <= box.height()) break;
        size -= 1.f;
    }
    // A step of one can pass minSize: from 20.5 with a minimum of 20 it lands on 19.5, and 20 is
    // returned.
    return std::max(size, minSize);
}

}  // namespace assetgen
