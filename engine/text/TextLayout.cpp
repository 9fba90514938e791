#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

float step(const std::u32string& line, size_t index, const GlyphMeasurer& measurer) {
    float kerning = index > 0 ? measurer.kerning(line[index - 1], line[index]) : 0.f;
    return measurer.advance(line[index]) + kerning;
}

float penWidth(const std::u32string& line, size_t count, const GlyphMeasurer& measurer) {
    float width = 0.f;
    for (size_t i = 0; i < count; ++i) width += step(line, i, measurer);
    return width;
}

// Width without trailing spaces.
float visibleWidth(const std::u32string& line, const GlyphMeasurer& measurer) {
    size_t last = line.find_last_not_of(U' ');
    return last == std::u32string::npos ? 0.f : penWidth(line, last + 1, measurer);
}

std::vector<std::u32string> breakLines(const std::u32string& text, const GlyphMeasurer& measurer, float maxWidth) {
    std::vector<std::u32string> lines;
    std::u32string current;
    float pen = 0.f;
    bool wrapped = false;
    for (char32_t codePoint : text) {
        if (codePoint == U'\n') {
            lines.push_back(std::move(current));
            current.clear();
            pen = 0.f;
            wrapped = false;
            continue;
        }
        if (wrapped && current.empty() && codePoint == U' ') continue;
        current.push_back(codePoint);
        float advance = step(current, current.size() - 1, measurer);
        if (maxWidth > 0.f && codePoint != U' ' && current.size() > 1 && pen + advance > maxWidth) {
            current.pop_back();
            size_t space = current.find_last_of(U' ');
            std::u32string rest = space == std::u32string::npos ? std::u32string() : current.substr(space + 1);
            if (space != std::u32string::npos) current.resize(space);
            lines.push_back(std::move(current));
            current = std::move(rest);
            current.push_back(codePoint);
            wrapped = true;
            pen = penWidth(current, current.size(), measurer);
            continue;
        }
        pen += advance;
    }
    if (!text.empty()) lines.push_back(std::move(current));
    return lines;
}

float alignmentFactor(TextHAlignment alignment) {
    switch (alignment) {
        case TextHAlignment::CENTER: return 0.5f;
        case TextHAlignment::RIGHT: return 1.f;
        case TextHAlignment::LEFT: break;
    }
    return 0.f;
}

}  // namespace

TextLayout layoutText(const std::u32string& text, const GlyphMeasurer& measurer, const TextLayoutOptions& options) {
    std::vector<std::u32string> lines = breakLines(text, measurer, options.maxLineWidth);
    std::vector<float> widths;
    for (const std::u32string& line : lines) widths.push_back(visibleWidth(line, measurer));

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    float widest = widths.empty() ? 0.f : *std::max_element(widths.begin(), widths.end());
    layout.width = options.boxWidth > 0.f ? options.boxWidth : widest;
    float factor = alignmentFactor(options.alignment);
    for (size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const std::u32string& line = lines[lineIndex];
        float x = (layout.width - widths[lineIndex]) * factor;
        for (size_t i = 0; i < line.size(); ++i) {
            x += i > 0 ? measurer.kerning(line[i - 1], line[i]) : 0.f;
            layout.glyphs.push_back({line[i], static_cast<int>(lineIndex), x});
            x += measurer.advance(line[i]);
        }
    }
    return layout;
}

}  // namespace engine
