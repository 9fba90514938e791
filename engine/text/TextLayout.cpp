/*
 * Turns text into positioned glyphs in two passes: first it chooses the line ranges, then it
 * shapes and aligns each line. Newlines cut the text into paragraphs; when wrapping is on, each
 * paragraph is shaped once for its cluster widths, and clusters are packed greedily until one
 * overflows. Ranges are half-open indexes into the whole text, so glyph clusters, break
 * opportunities and line ends can be compared directly.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "engine/text/LineBreaks.h"

namespace engine {
namespace {

// The smallest piece a wrapped line can be cut at, so a base letter and the marks merged into it
// stay together.
struct Cluster {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.f;
    bool space = false;
};

struct LineRange {
    size_t begin = 0;
    size_t end = 0;
};

bool allSpaces(const std::u32string& text, size_t begin, size_t end) {
    return std::all_of(text.begin() + static_cast<ptrdiff_t>(begin), text.begin() + static_cast<ptrdiff_t>(end),
                       [](char32_t codePoint) { return codePoint == U' '; });
}

// The clusters of text[begin, end) in text order, from one shaping of it. Code points no glyph
// starts (a mark merged into its base, an invisible joiner) belong to the cluster before them.
std::vector<Cluster> clustersOf(const std::u32string& text, size_t begin, size_t end, const LineShaper& shaper) {
    // The ordered map sums the glyphs of one cluster and restores text order when the shaper
    // returns glyphs in another order, as for right-to-left text.
    std::map<size_t, float> widths;
    for (const LaidOutGlyph& glyph : shaper.shapeLine(text, begin, end)) widths[glyph.cluster] += glyph.advance;
    std::vector<Cluster> clusters;
    for (auto it = widths.begin(); it != widths.end(); ++it) {
        auto next = std::next(it);
        size_t clusterEnd = next == widths.end() ? end : next->first;
        clusters.push_back({it->first, clusterEnd, it->second, allSpaces(text, it->first, clusterEnd)});
    }
    if (!clusters.empty()) clusters.front().begin = begin;
    return clusters;
}

float widthOf(const std::vector<Cluster>& clusters, size_t first, size_t last) {
    float width = 0.f;
    for (size_t i = first; i < last; ++i) width += clusters[i].width;
    return width;
}

// The last cluster in (first, overflowing] that may start a line without a space before it, or
// `overflowing` itself when there is none (a long word breaks by cluster).
size_t lastOpportunity(const std::vector<Cluster>& clusters, const std::set<size_t>& opportunities, size_t first,
                       size_t overflowing) {
    // Stops before `first`, since breaking there would give an empty line and make no progress.
    for (size_t j = overflowing; j > first; --j)
        if (opportunities.count(clusters[j].begin)) return j;
    return overflowing;
}

// Example with clusters 10 wide and maxWidth 35: in "ab cd" the c would reach 40, so the line ends
// before the space as [0, 2), the next starts at 3, and the pen restarts at 0.
void breakParagraph(const std::u32string& text, LineRange paragraph, const LineShaper& shaper, float maxWidth,
                    std::vector<LineRange>& lines) {
    if (maxWidth <= 0.f) {
        lines.push_back(paragraph);
        return;
    }
    std::vector<Cluster> clusters = clustersOf(text, paragraph.begin, paragraph.end, shaper);
    const std::vector<size_t> found = lineBreakOpportunities(text, paragraph.begin, paragraph.end);
    const std::set<size_t> opportunities(found.begin(), found.end());
    size_t lineStart = paragraph.begin;
    size_t firstInLine = 0;
    size_t lastSpace = clusters.size();  // none yet
    float pen = 0.f;
    for (size_t i = 0; i < clusters.size(); ++i) {
        const Cluster& cluster = clusters[i];
        // Spaces never trigger a break, so they may hang past the width. Requiring i > firstInLine
        // gives every line at least one cluster, even one wider than maxWidth.
        if (!cluster.space && i > firstInLine && pen + cluster.width > maxWidth) {
            // The later of the last space and the last break opportunity ends the line.
            const size_t wordStart = lastOpportunity(clusters, opportunities, firstInLine, i);
            // Checked again because lastOpportunity also returns i when it found nothing.
            const bool hasOpportunity = opportunities.count(clusters[wordStart].begin) != 0;
            // A space wins when no opportunity lies beyond the cluster after it. With the last
            // space at 2 and an opportunity at 5, the line breaks before 5; with the space at 4,
            // it breaks at the space, which then belongs to neither line.
            const bool atSpace = lastSpace < clusters.size() && (!hasOpportunity || lastSpace + 1 >= wordStart);
            lines.push_back({lineStart, atSpace ? clusters[lastSpace].begin : clusters[wordStart].begin});
            firstInLine = atSpace ? lastSpace + 1 : wordStart;
            lineStart = clusters[firstInLine].begin;
            // Clusters between the new line's start and i were already passed, so their widths
            // carry over.
            pen = widthOf(clusters, firstInLine, i);
            lastSpace = clusters.size();
        }
        if (cluster.space) lastSpace = i;
        pen += cluster.width;
    }
    // Runs for an empty paragraph too, which is how consecutive newlines produce blank lines.
    lines.push_back({lineStart, paragraph.end});
}

// Empty text gives no lines, but "a\n" gives two, the second empty.
std::vector<LineRange> breakLines(const std::u32string& text, const LineShaper& shaper, float maxWidth) {
    std::vector<LineRange> lines;
    if (text.empty()) return lines;
    size_t begin = 0;
    while (true) {
        size_t newline = text.find(U'\n', begin);
        size_t end = newline == std::u32string::npos ? text.size() : newline;
        breakParagraph(text, {begin, end}, shaper, maxWidth, lines);
        if (newline == std::u32string::npos) break;
        begin = newline + 1;
    }
    return lines;
}

// Width without trailing spaces.
float visibleWidth(const std::u32string& text, LineRange line, const std::vector<LaidOutGlyph>& glyphs) {
    size_t visibleEnd = line.end;
    while (visibleEnd > line.begin && text[visibleEnd - 1] == U' ') --visibleEnd;
    float width = 0.f;
    for (const LaidOutGlyph& glyph : glyphs) {
        if (glyph.cluster < visibleEnd) width += glyph.advance;
    }
    return width;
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

TextLayout layoutText(const std::u32string& text, const LineShaper& shaper, const TextLayoutOptions& options) {
    std::vector<LineRange> lines = breakLines(text, shaper, options.maxLineWidth);
    std::vector<std::vector<LaidOutGlyph>> shaped;
    std::vector<float> widths;
    for (const LineRange& line : lines) {
        // Each line is shaped again over its own range, because the widths used for breaking came
        // from shaping the whole paragraph.
        shaped.push_back(shaper.shapeLine(text, line.begin, line.end));
        widths.push_back(visibleWidth(text, line, shaped.back()));
    }

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    float widest = widths.empty() ? 0.f : *std::max_element(widths.begin(), widths.end());
    layout.width = options.boxWidth > 0.f ? options.boxWidth : widest;
    float factor = alignmentFactor(options.alignment);
    for (size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        // In a box of 200, a line of 120 moves by 40 when centred and 80 when right-aligned. A
        // line wider than the box gets a negative offset, so centring makes it overhang both sides
        // equally.
        float offset = (layout.width - widths[lineIndex]) * factor;
        for (LaidOutGlyph glyph : shaped[lineIndex]) {
            glyph.line = static_cast<int>(lineIndex);
            glyph.x += offset;
            layout.glyphs.push_back(glyph);
        }
    }
    return layout;
}

}  // namespace engine
