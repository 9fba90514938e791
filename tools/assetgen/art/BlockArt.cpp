// Blocks: a rounded tile per kind and colour, sized to the cells the block covers. Hit points are
// drawn over them by the game's block fonts, so the centre stays calm and even.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "game/BlockKind.h"
#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Text.h"

namespace assetgen {
namespace {

// Pixels per cell side. The fixed positions in the painters below rely on it: 27 is the centre,
// and 11 and 43 lie equally far from opposite edges.
constexpr int kCell = 54;
constexpr float kGap = 2.f;  // blocks leave a thin gap so neighbours read apart

// A convex polygon shrunk by inset with corners rounded by radius.
Shape insetRounded(const std::vector<Vec2>& points, float inset, float radius) {
    // Shrinking a rounded shape also takes the inset off its corner radius, so the inset is added
    // beforehand: with inset 2 and radius 5 the corners start at 7 and end at 5.
    return roundedConvexPolygon(points, radius + inset).grown(-inset);
}

// The common tile look over any shape: outline, gradient body, top gloss band.
void drawTile(Canvas& c, const Shape& shape, const Rgba& colour) {
    // The bounds of the whole tile, rim included; the gradient and both bands below are measured
    // from them.
    Box b = shape.bounds();
    c.fill(shape, darker(colour, 0.38f));
    // The 2.5 pixels left around the body show the dark fill beneath as a rim.
    Shape body = shape.grown(-2.5f);
    c.fill(body, Paint::vertical(b.y0, lighter(colour, 0.22f), b.y1, darker(colour, 0.08f)));
    // The band takes 38% of the height but at most 20 pixels: a one-cell tile, 50 high after its
    // gap, gets 19, and a two-cell tile, 104 high, gets 20. It is measured from the outer edge, so
    // about 14.5 of the 19 show inside the shrunken body. Intersecting with the body makes it
    // follow rounded and slanted sides.
    Shape gloss = body.grown(-2.f).intersected(roundRect(Box{b.x0, b.y0, b.x1, b.y0 + std::min(b.height() * 0.38f, 20.f)}, 0.f));
    c.fill(gloss, rgb(255, 255, 255, 60));
    // The lowest 7 pixels of the tile, of which 4.5 show above the rim.
    Shape shade = body.intersected(roundRect(Box{b.x0, b.y1 - 7.f, b.x1, b.y1}, 0.f));
    c.fill(shade, withAlpha(darker(colour, 0.2f), 0.5f));
}

// The half cell with the right angle in the given corner (the picture's y grows downwards).
std::vector<Vec2> trianglePoints(CellCorner rightAngle) {
    // All four lists run clockwise on screen. The default puts the right angle at the upper left
    // and also catches NoCorner, so a caller that may have no corner must sort that out first, as
    // hardBlock does.
    const float s = kCell;
    switch (rightAngle) {
        case CellCorner::LowerLeft: return {{0, s}, {0, 0}, {s, s}};
        case CellCorner::LowerRight: return {{0, s}, {s, 0}, {s, s}};
        case CellCorner::UpperRight: return {{0, 0}, {s, 0}, {s, s}};
        default: return {{0, s}, {0, 0}, {s, 0}};
    }
}

// A block kind's picture covers its cells.
Canvas colouredBlock(const BlockKindFacts& kind, int colour, int scheme) {
    // A kind 2 cells wide and 1 high gives 108 by 54 pixels.
    const int width = kind.width * kCell;
    const int height = kind.height * kCell;
    Canvas c(width, height);
    Rgba base = blockColour(colour, scheme);
    // The triangle's points span a single cell, so this branch suits kinds of one cell. It returns
    // before the studs.
    if (kind.shape == BlockShape::RightTriangle) {
        drawTile(c, insetRounded(trianglePoints(kind.rightAngle), kGap, 5.f), base);
        return c;
    }
    // Only the height decides the rounding: a wide block of one row keeps the 9 pixel corners of a
    // single cell.
    float radius = kind.height > 1 ? 14.f : 9.f;
    drawTile(c, roundRect(c.box().grown(-kGap), radius), base);
    if (kind.width * kind.height > 1) {  // studs mark the blocks that span several cells
        for (float x : {10.f, width - 10.f})
            for (float y : {10.f, height - 10.f}) c.fill(circle({x, y}, 2.5f), withAlpha(darker(base, 0.35f), 0.7f));
    }
    return c;
}

// An ordinary rounded tile, told apart by a pale inner outline and a plus badge in the upper right
// corner.
Canvas regenBlock() {
    Canvas c(kCell, kCell);
    Rgba base = rgb(86, 210, 140);
    drawTile(c, roundRect(c.box().grown(-kGap), 9.f), base);
    c.stroke(roundRect(c.box().grown(-8.f), 6.f), 2.5f, rgb(255, 255, 255, 150));
    Box plusBox = Box::centred({43.f, 11.f}, 14.f, 14.f);
    // The disc goes under the plus, whose box is 12 pixels after shrinking, so the sign stands out
    // from the tile.
    c.fill(circle(plusBox.centre(), 7.5f), darker(base, 0.35f));
    icons::plus(c, plusBox.grown(-1.f));
    return c;
}

// Bomb kinds: a navy tile with a small bomb and arrows showing where it strikes.
Canvas bombBlock(StrikeArea strike) {
    Canvas c(kCell, kCell);
    Rgba navy = rgb(52, 56, 104), fire = rgb(255, 150, 40);
    drawTile(c, roundRect(c.box().grown(-kGap), 9.f), navy);
    c.stroke(roundRect(c.box().grown(-5.f), 7.f), 2.f, withAlpha(fire, 0.8f));
    Rgba tip = rgb(255, 214, 80);
    auto mark = [&](icons::Direction d, Box box) { icons::chevron(c, box, d, tip); };
    // Cross passes both this test and the next one, so it gets all four arrows.
    if (strike == StrikeArea::Row || strike == StrikeArea::Cross) {
        mark(icons::Direction::LEFT, Box::centred({11, 27}, 12, 14));
        mark(icons::Direction::RIGHT, Box::centred({43, 27}, 12, 14));
    }
    if (strike == StrikeArea::Column || strike == StrikeArea::Cross) {
        mark(icons::Direction::UP, Box::centred({27, 11}, 14, 12));
        mark(icons::Direction::DOWN, Box::centred({27, 43}, 14, 12));
    }
    // Squares of 7 pixels at 12, 27 and 42 both ways; the middle one is left out because the bomb
    // sits there, which leaves eight.
    if (strike == StrikeArea::Square33) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (i != 1 || j != 1) c.fill(roundRect(Box::centred({12.f + 15 * i, 12.f + 15 * j}, 7, 7), 2), tip);
    }
    // Drawn last so that it lies over the arrows: it spans 14 to 40, while the left arrow's box
    // runs from 5 to 17.
    icons::bomb(c, Box::centred({27, 27}, 26, 26));
    return c;
}

// Round kinds fill the circle the ball bounces off: 0.8 of the cell.
constexpr float kRoundRadius = 0.8f * kCell / 2;

// Layers from the outside in: a soft halo to 24.6, a dark rim at 21.6 and the body at 19.1. The
// gradient starts up and to the left of the centre, at (22, 18), which makes the disc look like a
// lit ball.
void roundBase(Canvas& c, const Rgba& colour) {
    Vec2 centre = c.centre();
    c.fill(circle(centre, kRoundRadius + 3.f), withAlpha(colour, 0.35f), 5.f);
    c.fill(circle(centre, kRoundRadius), darker(colour, 0.4f));
    c.fill(circle(centre, kRoundRadius - 2.5f), Paint::radial({22.f, 18.f}, kRoundRadius * 1.6f, lighter(colour, 0.35f), colour));
}

Canvas damageBlock(StrikeArea strike) {
    Canvas c(kCell, kCell);
    Rgba cyan = rgb(40, 190, 230);
    roundBase(c, cyan);
    Vec2 centre = c.centre();
    // 15.6 pixels from the centre, which keeps the ends of the bars inside the body.
    float reach = kRoundRadius - 6.f;
    if (strike == StrikeArea::Row || strike == StrikeArea::Cross)
        c.fill(capsule(centre - Vec2(reach, 0), centre + Vec2(reach, 0), 6.f), palette::kWhite);
    if (strike == StrikeArea::Column || strike == StrikeArea::Cross)
        c.fill(capsule(centre - Vec2(0, reach), centre + Vec2(0, reach), 6.f), palette::kWhite);
    // Covers the middle after the bars, so a cross shows one hub where they meet. A strike area
    // with neither bar would show just this dot.
    c.fill(circle(centre, 5.f), rgb(255, 255, 200));
    return c;
}

// Flat rings instead of roundBase: a green rim to 21.6, a pale face to 18.6 and a thin line at
// 15.6, with the number, such as "+3", in the middle.
Canvas addBallBlock(int count) {
    Canvas c(kCell, kCell);
    Rgba green = rgb(84, 196, 72);
    Vec2 centre = c.centre();
    c.fill(circle(centre, kRoundRadius), darker(green, 0.3f));
    c.fill(circle(centre, kRoundRadius - 3.f), rgb(240, 255, 236));
    c.stroke(circle(centre, kRoundRadius - 6.f), 1.5f, withAlpha(green, 0.5f));
    TextStyle style;
    style.size = 24.f;
    style.fill = darker(green, 0.25f);
    drawText(c, "+" + std::to_string(count), Box::centred(centre, 34, 24), style);
    return c;
}

Canvas spreadBlock() {
    Canvas c(kCell, kCell);
    Rgba yellow = rgb(250, 196, 40);
    roundBase(c, yellow);
    Vec2 centre = c.centre();
    for (int i = 0; i < 4; ++i) {
        // Starts at 45 degrees and steps by 90, so the arrows point at the cell's corners.
        float angle = 3.14159265f / 4 + i * 3.14159265f / 2;
        Vec2 dir{std::cos(angle), std::sin(angle)};
        c.fill(capsule(centre + dir * 4.f, centre + dir * 12.f, 4.f), palette::kWhite);
        // The direction turned by a quarter, still of length 1, so the head is 5 pixels wide on
        // each side of the shaft. The head starts at 10 and the shaft ends at 12, so they overlap
        // without a gap; the tip at 17 stays inside the disc.
        Vec2 side{-dir.y, dir.x};
        c.fill(polygon({centre + dir * 17.f, centre + dir * 10.f + side * 5.f, centre + dir * 10.f - side * 5.f}), palette::kWhite);
    }
    c.fill(circle(centre, 4.f), darker(yellow, 0.3f));
    return c;
}

// Warp entry (violet, clockwise) and exit (orange, counter-clockwise) swirls.
Canvas warpBlock(bool entry) {
    Canvas c(kCell, kCell);
    Rgba colour = entry ? rgb(150, 80, 230) : rgb(250, 140, 50);
    Vec2 centre = c.centre();
    c.fill(circle(centre, kRoundRadius + 2.f), withAlpha(colour, 0.4f), 6.f);
    c.fill(circle(centre, kRoundRadius), Paint::radial(centre, kRoundRadius, rgb(20, 10, 40), darker(colour, 0.2f)));
    for (int i = 0; i < 3; ++i) {
        // Radii 6, 11 and 16, each arc starting 70 degrees after the one inside it and sweeping
        // 220. The exit's arcs start half a turn further round than the entry's.
        float radius = 6.f + i * 5.f;
        float start = (entry ? 0.f : 180.f) + i * 70.f;
        c.fill(arc(centre, radius, 3.f, start, start + 220.f), lighter(colour, 0.2f + 0.2f * i));
    }
    c.stroke(circle(centre, kRoundRadius - 1.f), 2.f, lighter(colour, 0.4f));
    return c;
}

// Hard blocks share the look of the hard-block outline: riveted steel.
Canvas hardBlock(CellCorner rightAngle) {
    Canvas c(kCell, kCell);
    Rgba steel = palette::kSteel;
    // Without a corner the block is a full square tile. The inset is 1 pixel here instead of kGap,
    // so hard blocks fill more of their cell than coloured ones.
    Shape shape = rightAngle == CellCorner::NoCorner ? roundRect(c.box().grown(-1.f), 5.f)
                                                     : insetRounded(trianglePoints(rightAngle), 1.f, 4.f);
    c.fill(shape, darker(steel, 0.5f));
    // The gradient runs over the whole cell, not the shape's bounds, so triangles and squares are
    // shaded alike at the same height.
    c.fill(shape.grown(-3.f), Paint::vertical(0, lighter(steel, 0.3f), kCell, darker(steel, 0.1f)));
    // A distance function that is negative inside: where x + y is 27 the remainder is 9 and the
    // result -2, on a stripe; where it is 18 the remainder is 0 and the result 7, between stripes.
    // The diagonals therefore repeat every 18 in x + y.
    Shape stripes([](Vec2 p) { return std::fabs(std::fmod(p.x + p.y, 18.f) - 9.f) - 2.f; }, c.box());
    c.fill(stripes.intersected(shape.grown(-6.f)), rgb(255, 255, 255, 40));
    return c;
}

// Spinning kinds: an equilateral triangle or a bar, centred on the cell; teal for the ones that
// break, pink for the ones that do not.
Canvas rotationBlock(bool triangle, bool breaks) {
    Canvas c(kCell, kCell);
    Rgba colour = breaks ? rgb(60, 200, 200) : rgb(246, 110, 150);
    Vec2 centre = c.centre();
    float r = kCell / 2.f;
    // Both shapes fit a circle of radius 27 about the centre, so they stay within the cell at any
    // angle. The bar is four times as long as high, about 52.4 by 13.1, and dividing by the root
    // of 17 makes its diagonal exactly 54.
    Shape shape = triangle ? insetRounded(regularPolygonPoints(centre, r, 3), 1.f, 4.f)
                           : roundRect(Box::centred(centre, 2 * r * 4 / std::sqrt(17.f), 2 * r / std::sqrt(17.f)), 5.f);
    c.fill(shape, darker(colour, 0.4f));
    c.fill(shape.grown(-2.f), Paint::vertical(0, lighter(colour, 0.25f), kCell, colour));
    c.fill(circle(centre, 2.5f), withAlpha(palette::kWhite, 0.8f));
    return c;
}

// The kinds without colour steps; among the plain blocks that is the regenerating one.
Canvas specialBlock(const BlockKindFacts& kind) {
    // A new family without a case here ends in the default: the assert stops it in debug builds,
    // while builds with NDEBUG draw it as the regenerating block. Of the warp kinds, only Warp01
    // gets the entry picture.
    switch (kind.family) {
        case BlockFamily::Bomb: return bombBlock(kind.strike);
        case BlockFamily::DamageLine: return damageBlock(kind.strike);
        case BlockFamily::AddBall: return addBallBlock(kind.addedBalls);
        case BlockFamily::Spreader: return spreadBlock();
        case BlockFamily::Warp: return warpBlock(kind.kind == BlockKind::Warp01);
        case BlockFamily::Hard: return hardBlock(kind.rightAngle);
        case BlockFamily::Rotating:
            return rotationBlock(kind.shape == BlockShape::SpinningTriangle, kind.breaksByDamage);
        default:
            assert(kind.kind == BlockKind::Regen && "the regenerating block is the only plain kind without colours");
            return regenBlock();
    }
}

}  // namespace

FrameArtList blockSheetArt() {
    FrameArtList frames;
    std::vector<std::string> done;
    for (const BlockKindFacts& kind : kBlockKindFacts) {
        // Kinds may share a frame name; the first in the table supplies the picture and later ones
        // are passed over, so a name is listed once.
        if (kind.kind == BlockKind::None || std::find(done.begin(), done.end(), kind.frame) != done.end()) continue;
        done.push_back(kind.frame);
        if (!kind.coloured) {
            // Nothing is painted yet: the function runs when the frame's paint is called. It keeps
            // a reference to the table entry, which outlives the list; looping over copies would
            // leave that reference dangling.
            frames.push_back({blockFrameName(kind.frame, 0), [&kind] { return specialBlock(kind); }});
            continue;
        }
        // A coloured kind adds 18 frames, 9 colours in each of 2 schemes. Colour and scheme are
        // captured by value because they change with each pass.
        for (int scheme = 1; scheme <= kBlockColourSchemes; ++scheme)
            for (int colour = 1; colour <= kBlockColourCount; ++colour)
                frames.push_back({blockFrameName(kind.frame, colour, scheme),
                                  [&kind, colour, scheme] { return colouredBlock(kind, colour, scheme); }});
    }
    return frames;
}

}  // namespace assetgen
