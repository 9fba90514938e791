// The hard-block outline: one 54 x 54 piece per grid corner, centred on the corner. Bit 1 is the
// cell up-left of the corner, 2 up-right, 4 down-left, 8 down-right; the pieces of neighbouring
// corners join into one riveted steel region with rounded outer corners.
#include <cmath>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/SheetArt.h"

namespace assetgen {
namespace {

constexpr float kSize = 54.f;
constexpr float kHalf = kSize / 2;
constexpr float kReach = 30.f;  // boxes run past the piece so its own edges never show
constexpr float kRadius = 7.f;

struct Quadrant {
    int bit;
    int column;  // 0 left, 1 right
    int row;     // 0 up, 1 down
};
constexpr Quadrant kQuadrants[] = {{1, 0, 0}, {2, 1, 0}, {4, 0, 1}, {8, 1, 1}};

bool occupied(int mask, int column, int row) {
    for (const Quadrant& q : kQuadrants)
        if (q.column == column && q.row == row) return (mask & q.bit) != 0;
    return false;
}

Box quadrantBox(int column, int row, bool spanColumns, bool spanRows) {
    float x0 = column == 0 || spanColumns ? -kReach : kHalf;
    float x1 = column == 1 || spanColumns ? kSize + kReach : kHalf;
    float y0 = row == 0 || spanRows ? -kReach : kHalf;
    float y1 = row == 1 || spanRows ? kSize + kReach : kHalf;
    return {x0, y0, x1, y1};
}

// The silhouette of the occupied quadrants: each one stretched across the centre line towards
// an occupied neighbour, so joined quadrants have no seam or notch. Exact outside the region.
Shape occupiedUnion(int mask) {
    std::vector<Shape> parts;
    for (const Quadrant& q : kQuadrants) {
        if (!(mask & q.bit)) continue;
        bool sideNeighbour = occupied(mask, 1 - q.column, q.row);
        bool verticalNeighbour = occupied(mask, q.column, 1 - q.row);
        parts.push_back(roundRect(quadrantBox(q.column, q.row, sideNeighbour, false), kRadius));
        parts.push_back(roundRect(quadrantBox(q.column, q.row, false, verticalNeighbour), kRadius));
    }
    Shape shape = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) shape = shape.united(parts[i]);
    return shape;
}

// Distance to the free quadrants (sharp boxes), exact everywhere outside them; large when none.
float freeDistance(int mask, Vec2 p) {
    float best = 1e4f;
    for (const Quadrant& q : kQuadrants)
        if (!(mask & q.bit)) best = std::min(best, roundRect(quadrantBox(q.column, q.row, false, false), 0.f).distance(p));
    return best;
}

// Signed distance to the region's edge, exact on both sides, so the inner bevel keeps an even
// width: outside it is the silhouette's distance; inside, the distance to the free quadrants,
// except in a quadrant standing alone, whose rounded corner is its own box's.
Shape region(int mask) {
    Shape silhouette = occupiedUnion(mask);
    return Shape(
        [mask, silhouette](Vec2 p) {
            int column = p.x >= kHalf ? 1 : 0, row = p.y >= kHalf ? 1 : 0;
            if (!occupied(mask, column, row)) return silhouette.distance(p);
            bool alone = !occupied(mask, 1 - column, row) && !occupied(mask, column, 1 - row);
            if (alone) return roundRect(quadrantBox(column, row, false, false), kRadius).distance(p);
            return -freeDistance(mask, p);
        },
        Box{0.f, 0.f, kSize, kSize});
}

Canvas hardFrame(int mask) {
    Canvas c(static_cast<int>(kSize), static_cast<int>(kSize));
    Rgba steel = palette::kSteel;
    Shape shape = region(mask);
    c.fill(shape, darker(steel, 0.5f));
    c.fill(shape.grown(-3.f), lighter(steel, 0.1f));  // flat, so neighbouring pieces join without seams
    // Stripes with a period that divides the piece size continue seamlessly into neighbours.
    Shape stripes([](Vec2 p) { return std::fabs(std::fmod(p.x + p.y + 54.f, 18.f) - 9.f) - 2.f; }, c.box());
    c.fill(stripes.intersected(shape.grown(-6.f)), rgb(255, 255, 255, 40));
    return c;
}

}  // namespace

FrameArtList hardFrameSheetArt() {
    FrameArtList frames;
    for (int mask = 1; mask <= kHardFrameMasks; ++mask) frames.push_back({hardFrameName(mask), [mask] { return hardFrame(mask); }});
    return frames;
}

FrameArtList clippingSheetArt() {
    // The flag reel's stencil: a plain rounded card the size of a flag.
    return {{kNoFlagFrame, [] {
                 Canvas c(67, 46);
                 c.fill(roundRect(c.box().grown(-0.5f), 5.f), rgb(206, 210, 224));
                 c.stroke(roundRect(c.box().grown(-1.5f), 4.f), 2.f, rgb(150, 156, 176));
                 c.fill(circle({33.5f, 23.f}, 9.f), rgb(170, 176, 196));
                 return c;
             }}};
}

}  // namespace assetgen
