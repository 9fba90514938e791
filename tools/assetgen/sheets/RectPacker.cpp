/*
 * Finds a small page by packing all rectangles afresh at each candidate width, in one shared
 * order. For each rectangle the skyline first finds a spot and then has it placed, and placing
 * trusts that spot without checking for overlap. The skyline keeps only the first free y for each
 * stretch of x, so a gap covered by a later rectangle is never filled. Results go back to input
 * positions, whatever the packing order.
 */
#include "tools/assetgen/sheets/RectPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {
namespace {

struct Segment {
    int x, y, width;
};

class Skyline {
public:
    explicit Skyline(int width) : width_(width), segments_{{0, 0, width}} {}

    // The lowest top (then leftmost) spot for a w x h rectangle; false when it is wider than the page.
    bool find(int w, int& bestX, int& bestY) const {
        bool found = false;
        int bestTop = 0;
        for (const Segment& start : segments_) {
            // Segments are sorted by x, so once one start is too far right the rest are too.
            if (start.x + w > width_) break;
            // The rectangle rests on the deepest segment it spans: over segments at y 10 and 30 it
            // starts at 30.
            int y = 0;
            for (const Segment& s : segments_)
                if (s.x < start.x + w && s.x + s.width > start.x) y = std::max(y, s.y);
            if (!found || y < bestTop || (y == bestTop && start.x < bestX)) {
                found = true;
                bestTop = y;
                bestX = start.x;
                bestY = y;
            }
        }
        return found;
    }

    void place(int x, int y, int w, int h) {
        std::vector<Segment> next;
        for (const Segment& s : segments_) {
            int end = s.x + s.width;
            if (end <= x || s.x >= x + w) {
                next.push_back(s);
                continue;
            }
            // Keeps the parts that stick out on either side: placing w 30 at x 0 on a segment 0 to
            // 100 leaves 30 to 100 at the old y.
            if (s.x < x) next.push_back({s.x, s.y, x - s.x});
            if (end > x + w) next.push_back({x + w, s.y, end - (x + w)});
        }
        next.push_back({x, y + h, w});
        std::sort(next.begin(), next.end(), [](const Segment& a, const Segment& b) { return a.x < b.x; });
        segments_.clear();
        for (const Segment& s : next) {
            // Merging level neighbours is sound because the segments cover the page width without
            // gaps, and it leaves fewer starts to try.
            if (!segments_.empty() && segments_.back().y == s.y) segments_.back().width += s.width;
            else segments_.push_back(s);
        }
    }

private:
    int width_;
    std::vector<Segment> segments_;
};

PackResult packAtWidth(const std::vector<PackSize>& sizes, const std::vector<size_t>& order, int width, int padding) {
    PackResult result;
    result.placements.resize(sizes.size());
    // Each rectangle reserves padding on its left and top only, and the last strip is held back
    // here for the right edge. With padding 2, a 10x10 picture reserves 12x12, lands at (2,2) and
    // needs a page 14 wide.
    Skyline skyline(width - padding);
    // Starting from 1 gives an empty input a 1x1 page.
    int usedWidth = 1, usedHeight = 1;
    for (size_t index : order) {
        int w = sizes[index].width + padding, h = sizes[index].height + padding;
        int x = 0, y = 0;
        if (!skyline.find(w, x, y)) return result;
        skyline.place(x, y, w, h);
        result.placements[index] = {x + padding, y + padding};
        usedWidth = std::max(usedWidth, x + w + padding);
        usedHeight = std::max(usedHeight, y + h + padding);
    }
    result.fits = true;
    result.pageWidth = usedWidth;
    result.pageHeight = usedHeight;
    return result;
}

}  // namespace

PackResult packRects(const std::vector<PackSize>& sizes, int maxSide, int padding) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal sizes in input order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    PackResult best;
    for (int width = 128; width <= maxSide; width *= 2) {
        PackResult candidate = packAtWidth(sizes, order, width, padding);
        if (!candidate.fits || candidate.pageHeight > maxSide) continue;
        long area = static_cast<long>(candidate.pageWidth) * candidate.pageHeight;
        // The strict comparison keeps the narrower candidate width on equal area.
        if (!best.fits || area < static_cast<long>(best.pageWidth) * best.pageHeight) best = std::move(candidate);
    }
    return best;
}

}  // namespace assetgen
