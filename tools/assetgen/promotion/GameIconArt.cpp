/*
 * Paints the small scenes that PromotionSample.cpp puts on its sample games' icons, one function
 * to a scene. Each begins with sky(), which covers the canvas, and then lays shapes over it from
 * back to front. Canvas composites source-over, so the order of the statements is the depth order,
 * and moving a fill changes what hides what. Coordinates are plain pixel numbers for a 152 x 112
 * canvas and don't follow kSceneWidth or kSceneHeight if those change. Shapes may run past the
 * edges, where there are no pixels to take them.
 */
#include "tools/assetgen/promotion/GameIconArt.h"

#include "tools/assetgen/raster/Shape.h"

namespace assetgen::game_icons {
namespace {

constexpr float kW = static_cast<float>(kSceneWidth);
constexpr float kH = static_cast<float>(kSceneHeight);

// The fill takes the canvas's own box but the gradient ends at kH, so the two agree when the
// canvas is kSceneHeight tall.
void sky(Canvas& c, const Rgba& top, const Rgba& bottom) {
    c.fill(roundRect(c.box(), 0.f), Paint::vertical(0.f, top, kH, bottom));
}

// Hides whatever was drawn below top. In frostRelay() the mountains reach y = 100 and the ground
// starts at 96, so their lowest 4 pixels vanish; in emberRun() the flame comes later and stands in
// front.
void ground(Canvas& c, float top, const Rgba& colour) { c.fill(roundRect(Box{0.f, top, kW, kH}, 0.f), colour); }

}  // namespace

void pebbleDrift(Canvas& c) {
    sky(c, rgb(150, 220, 230), rgb(60, 150, 170));
    // Centre 96 and radius 34 span y = 62 to 130, past the lower edge at 112, so the bottom of the
    // curve is cut off.
    c.fill(ellipse({76.f, 96.f}, 110.f, 34.f), rgb(40, 110, 160));
    for (Vec2 p : {Vec2{40.f, 88.f}, Vec2{80.f, 98.f}, Vec2{116.f, 84.f}}) {
        c.fill(ellipse(p, 16.f, 10.f), rgb(120, 120, 130));
        c.fill(ellipse({p.x - 4.f, p.y - 3.f}, 6.f, 3.f), rgb(200, 200, 210));
    }
    c.stroke(arc({76.f, 140.f}, 90.f, 3.f, 200.f, 340.f), 2.f, rgb(220, 245, 255));
}

void lumenTiles(Canvas& c) {
    sky(c, rgb(60, 40, 20), rgb(30, 20, 10));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            // Picks (row, column) = (0,0), (0,3), (1,2) and (2,1), 4 of the 12 tiles, no two of
            // which share a side.
            const bool lit = (row + column) % 3 == 0;
            // Tiles of 28 at a step of 34 leave gaps of 6. The last column runs from 12 + 3 * 34 =
            // 114 to 142, within the width of 152.
            const Box tile = Box::sized(12.f + column * 34.f, 8.f + row * 34.f, 28.f, 28.f);
            // The translucent halo goes under its tile and reaches 5 pixels into the gap of 6; a
            // wider one would tint neighbours already painted.
            if (lit) c.fill(roundRect(tile.grown(5.f), 10.f), rgb(255, 220, 90, 90));
            c.fill(roundRect(tile, 6.f), lit ? rgb(255, 226, 110) : rgb(110, 80, 40));
        }
}

void harborRush(Canvas& c) {
    sky(c, rgb(120, 190, 250), rgb(200, 230, 255));
    c.fill(circle({122.f, 26.f}, 14.f), rgb(255, 220, 90));
    ground(c, 78.f, rgb(40, 100, 190));
    // The hull spans y = 72 to 92 and comes after the water that starts at 78, so it sits across
    // the waterline.
    c.fill(polygon({{30.f, 72.f}, {122.f, 72.f}, {108.f, 92.f}, {44.f, 92.f}}), rgb(200, 60, 50));
    c.fill(polygon({{74.f, 14.f}, {74.f, 66.f}, {112.f, 66.f}}), rgb(250, 250, 245));
    c.fill(polygon({{70.f, 24.f}, {70.f, 66.f}, {40.f, 66.f}}), rgb(230, 235, 240));
    c.stroke(arc({20.f, 100.f}, 16.f, 2.f, 200.f, 340.f), 2.f, rgb(220, 240, 255));
}

void mossCastle(Canvas& c) {
    sky(c, rgb(170, 225, 190), rgb(220, 245, 220));
    c.fill(ellipse({76.f, 120.f}, 100.f, 36.f), rgb(70, 150, 70));
    const Rgba stone = rgb(140, 150, 130);
    c.fill(roundRect(Box{46.f, 44.f, 106.f, 94.f}, 2.f), stone);
    for (float x : {36.f, 100.f}) {
        // The towers cover x = 36 to 54 and 100 to 118, overlapping the wall's ends at 46 and 106;
        // the darker stone keeps them distinct from it.
        c.fill(roundRect(Box{x, 30.f, x + 18.f, 94.f}, 2.f), darker(stone, 0.1f));
        c.fill(polygon({{x - 3.f, 30.f}, {x + 21.f, 30.f}, {x + 9.f, 12.f}}), rgb(80, 130, 60));
    }
    c.fill(roundRect(Box{68.f, 70.f, 84.f, 94.f}, 8.f), rgb(70, 50, 40));
    c.fill(circle({56.f, 60.f}, 5.f), rgb(90, 160, 70));
    c.fill(circle({96.f, 82.f}, 6.f), rgb(90, 160, 70));
}

void emberRun(Canvas& c) {
    sky(c, rgb(60, 10, 20), rgb(140, 40, 20));
    ground(c, 92.f, rgb(40, 20, 20));
    c.fill(ellipse({70.f, 62.f}, 22.f, 32.f), rgb(250, 110, 30));
    c.fill(ellipse({74.f, 70.f}, 13.f, 20.f), rgb(255, 210, 80));
    // y follows from x, so the sparks sink to the right: 30 gives 45, 110 about 58 and 128 about
    // 61.
    for (float x : {30.f, 110.f, 128.f}) c.fill(circle({x, 40.f + x / 6.f}, 3.f), rgb(255, 170, 60));
    c.fill(capsule({92.f, 56.f}, {130.f, 56.f}, 4.f), rgb(255, 150, 60, 150));
    c.fill(capsule({96.f, 70.f}, {138.f, 70.f}, 4.f), rgb(255, 150, 60, 110));
}

void quillQuest(Canvas& c) {
    sky(c, rgb(120, 80, 170), rgb(70, 40, 120));
    c.fill(roundRect(Box{24.f, 22.f, 120.f, 96.f}, 6.f), rgb(245, 230, 190));
    for (float y : {40.f, 54.f, 68.f}) c.fill(capsule({36.f, y}, {96.f, y}, 3.f), rgb(170, 140, 100));
    c.fill(polygon({{132.f, 8.f}, {100.f, 60.f}, {96.f, 82.f}, {108.f, 64.f}}), rgb(250, 250, 255));
    // The shaft starts at (96, 82), the feather's lowest corner, so the two have to move together.
    c.fill(capsule({96.f, 82.f}, {120.f, 38.f}, 2.f), rgb(120, 100, 150));
}

void tinyOrbit(Canvas& c) {
    sky(c, rgb(10, 20, 60), rgb(30, 30, 90));
    for (Vec2 p : {Vec2{18.f, 20.f}, Vec2{132.f, 16.f}, Vec2{140.f, 90.f}, Vec2{14.f, 94.f}, Vec2{70.f, 10.f}})
        c.fill(circle(p, 1.6f), rgb(255, 255, 255));
    // The gradient runs from 58 - 28 = 30 to 58 + 28 = 86, the disc's own top and bottom, so both
    // end colours are reached.
    c.fill(circle({76.f, 58.f}, 28.f), Paint::vertical(30.f, rgb(120, 200, 255), 86.f, rgb(40, 90, 200)));
    c.stroke(ellipse({76.f, 60.f}, 54.f, 14.f), 4.f, rgb(250, 210, 120));
    c.fill(circle({126.f, 34.f}, 8.f), rgb(220, 220, 230));
}

void candyVault(Canvas& c) {
    sky(c, rgb(255, 200, 225), rgb(240, 140, 190));
    c.fill(circle({76.f, 56.f}, 40.f), rgb(170, 170, 185));
    c.fill(circle({76.f, 56.f}, 32.f), rgb(120, 120, 140));
    for (int spoke = 0; spoke < 3; ++spoke) {
        // Corners 0 and 3 of a hexagon lie opposite each other, so one capsule makes a whole
        // diameter, and three of them 60 degrees apart fill the wheel evenly.
        const std::vector<Vec2> ends = regularPolygonPoints({76.f, 56.f}, 22.f, 6, spoke * 60.f);
        c.fill(capsule(ends[0], ends[3], 3.f), rgb(230, 230, 240));
    }
    const Rgba candies[] = {rgb(255, 90, 90), rgb(90, 200, 255), rgb(255, 220, 60)};
    for (int i = 0; i < 3; ++i) {
        const Vec2 p{26.f + i * 50.f, 100.f};
        c.fill(circle(p, 9.f), candies[i]);
        c.fill(capsule({p.x - 6.f, p.y - 4.f}, {p.x + 6.f, p.y + 4.f}, 2.f), rgb(255, 255, 255));
    }
}

void runeGarden(Canvas& c) {
    sky(c, rgb(255, 200, 140), rgb(255, 160, 90));
    ground(c, 84.f, rgb(90, 150, 60));
    c.fill(roundRect(Box{62.f, 26.f, 92.f, 88.f}, 10.f), rgb(130, 130, 150));
    c.fill(capsule({77.f, 38.f}, {77.f, 74.f}, 3.f), rgb(120, 240, 255));
    c.fill(capsule({68.f, 50.f}, {86.f, 62.f}, 3.f), rgb(120, 240, 255));
    const Rgba petals[] = {rgb(230, 70, 120), rgb(250, 240, 100), rgb(180, 90, 220)};
    for (int i = 0; i < 3; ++i) {
        // The middle flower would stand at x = 76, in front of the stone (62 to 92). The extra 28
        // moves it to 104, where its petals, reaching about 7 + 5 = 12 out, just clear the stone.
        const Vec2 p{24.f + i * 52.f + (i == 1 ? 28.f : 0.f), 80.f};
        c.fill(capsule({p.x, p.y}, {p.x, p.y + 20.f}, 2.f), rgb(60, 120, 40));
        for (const Vec2& q : regularPolygonPoints(p, 7.f, 5)) c.fill(circle(q, 5.f), petals[i]);
        c.fill(circle(p, 4.f), rgb(255, 230, 120));
    }
}

void beaconBay(Canvas& c) {
    sky(c, rgb(20, 40, 90), rgb(60, 90, 150));
    // The beam comes before the tower, which then covers its narrow end at (60, 40).
    c.fill(polygon({{60.f, 40.f}, {140.f, 10.f}, {140.f, 50.f}}), rgb(255, 240, 160, 120));
    ground(c, 92.f, rgb(30, 70, 130));
    c.fill(polygon({{50.f, 96.f}, {56.f, 34.f}, {72.f, 34.f}, {78.f, 96.f}}), rgb(245, 245, 245));
    for (float y : {48.f, 70.f}) c.fill(polygon({{54.f, y}, {74.f, y}, {75.f, y + 10.f}, {53.f, y + 10.f}}), rgb(220, 50, 50));
    c.fill(roundRect(Box{54.f, 24.f, 74.f, 36.f}, 3.f), rgb(255, 230, 110));
    c.fill(polygon({{52.f, 24.f}, {76.f, 24.f}, {64.f, 12.f}}), rgb(200, 40, 40));
}

void drumHollow(Canvas& c) {
    sky(c, rgb(90, 60, 40), rgb(50, 30, 20));
    c.fill(ellipse({76.f, 110.f}, 80.f, 30.f), rgb(70, 45, 30));
    c.fill(roundRect(Box{42.f, 48.f, 110.f, 92.f}, 4.f), rgb(200, 60, 50));
    c.fill(ellipse({76.f, 92.f}, 34.f, 9.f), rgb(170, 45, 40));
    c.fill(ellipse({76.f, 48.f}, 34.f, 10.f), rgb(240, 225, 200));
    for (float x : {50.f, 64.f, 78.f, 92.f}) c.fill(capsule({x, 56.f}, {x + 12.f, 88.f}, 1.5f), rgb(250, 210, 100));
    c.fill(capsule({30.f, 14.f}, {66.f, 42.f}, 3.f), rgb(230, 200, 150));
    c.fill(capsule({124.f, 14.f}, {88.f, 42.f}, 3.f), rgb(230, 200, 150));
}

void frostRelay(Canvas& c) {
    sky(c, rgb(180, 220, 255), rgb(230, 245, 255));
    c.fill(polygon({{-10.f, 100.f}, {50.f, 30.f}, {110.f, 100.f}}), rgb(120, 150, 190));
    c.fill(polygon({{50.f, 100.f}, {108.f, 20.f}, {166.f, 100.f}}), rgb(90, 120, 170));
    // The snow cap has to fit the slope: 14 pixels below the peak the mountain is 14 * 60 / 70 =
    // 12 wide to either side, which gives the corners 38 and 62.
    c.fill(polygon({{50.f, 30.f}, {62.f, 44.f}, {38.f, 44.f}}), rgb(255, 255, 255));
    c.fill(polygon({{108.f, 20.f}, {122.f, 38.f}, {94.f, 38.f}}), rgb(255, 255, 255));
    ground(c, 96.f, rgb(250, 252, 255));
    c.fill(capsule({60.f, 80.f}, {96.f, 66.f}, 5.f), rgb(250, 120, 40));
    c.fill(capsule({90.f, 68.f}, {96.f, 66.f}, 6.f), rgb(255, 230, 90));
}

void sableDocks(Canvas& c) {
    sky(c, rgb(30, 30, 60), rgb(90, 60, 90));
    c.fill(circle({116.f, 26.f}, 14.f), rgb(250, 240, 200));
    // A second disc in a night colour covers part of the moon and leaves a crescent. It is painted
    // over, not cut out, so its colour has to follow changes to the sky.
    c.fill(circle({122.f, 22.f}, 12.f), rgb(60, 45, 80));
    ground(c, 84.f, rgb(30, 50, 90));
    c.fill(roundRect(Box{0.f, 72.f, 110.f, 82.f}, 2.f), rgb(140, 100, 60));
    // The posts start at 80, 2 pixels above the deck's lower edge at 82, so no gap shows between
    // them.
    for (float x : {14.f, 54.f, 94.f}) c.fill(roundRect(Box{x, 80.f, x + 6.f, 104.f}, 1.f), rgb(100, 70, 40));
    c.fill(roundRect(Box{30.f, 46.f, 60.f, 72.f}, 3.f), rgb(190, 140, 70));
    c.stroke(roundRect(Box{30.f, 46.f, 60.f, 72.f}, 3.f), 2.f, rgb(120, 80, 40));
    c.fill(roundRect(Box{64.f, 56.f, 84.f, 72.f}, 3.f), rgb(170, 120, 60));
}

void velvetMaze(Canvas& c) {
    sky(c, rgb(110, 40, 120), rgb(60, 20, 80));
    const Rgba wall = rgb(230, 180, 240);
    // End points of the walls' centre lines. Walls that meet share a point, and the capsules'
    // round ends fill the corner. The right-hand wall stops at y = 70 while the bottom one lies at
    // 100, which leaves the way in.
    const Vec2 walls[][2] = {
        {{12.f, 12.f}, {140.f, 12.f}}, {{12.f, 12.f}, {12.f, 100.f}},  {{12.f, 100.f}, {140.f, 100.f}},
        {{140.f, 12.f}, {140.f, 70.f}}, {{36.f, 34.f}, {116.f, 34.f}}, {{36.f, 34.f}, {36.f, 78.f}},
        {{60.f, 56.f}, {116.f, 56.f}}, {{116.f, 56.f}, {116.f, 100.f}}, {{60.f, 78.f}, {92.f, 78.f}},
    };
    for (const auto& w : walls) c.fill(capsule(w[0], w[1], 4.f), wall);
    // y = 67 is midway between the walls at 56 and 78.
    c.fill(circle({84.f, 67.f}, 7.f), rgb(255, 220, 90));
}

}  // namespace assetgen::game_icons
