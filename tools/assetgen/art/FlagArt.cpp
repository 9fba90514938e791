// Country flags, 67 x 46 with rounded corners. Well-known flags are drawn in a simplified form;
// the rest get a made-up but stable design chosen from the country code.
#include <cmath>
#include <functional>
#include <map>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/SheetArt.h"

namespace assetgen {
namespace {

// Several painters place stars and discs at fixed pixel positions, such as {47, 17}, so a change
// of size means moving those by hand as well.
constexpr int kWidth = 67;
constexpr int kHeight = 46;
// Float copies keep the halves: kW / 2 is 33.5, where the integer kWidth / 2 would give 33.
constexpr float kW = kWidth, kH = kHeight;

namespace colour {
constexpr Rgba red = rgb(218, 40, 48), white = rgb(255, 255, 255), blue = rgb(0, 56, 150), navy = rgb(0, 36, 100),
               green = rgb(0, 140, 70), yellow = rgb(255, 206, 0), black = rgb(24, 24, 28), sky = rgb(100, 180, 235),
               orange = rgb(255, 136, 20), maroon = rgb(140, 30, 50), gold = rgb(240, 180, 20);
}

using FlagPainter = std::function<void(Canvas&)>;

// Corners stay square so that bands meet edge to edge; the flag's rounded corners come from the
// clip at the end of flag().
void rect(Canvas& c, float x0, float y0, float x1, float y1, const Rgba& fill) {
    c.fill(roundRect(Box{x0, y0, x1, y1}, 0.f), fill);
}

// Bands across (top to bottom) with relative weights.
void bandsH(Canvas& c, std::vector<Rgba> colours, std::vector<float> weights = {}) {
    // No weights means equal bands. A list that is given needs at least one weight per colour,
    // since the loop below indexes it by colour.
    if (weights.empty()) weights.assign(colours.size(), 1.f);
    float total = 0.f;
    for (float w : weights) total += w;
    float y = 0.f;
    for (size_t i = 0; i < colours.size(); ++i) {
        // Weights count only relative to their sum: {2, 1, 1} over the height of 46 gives bands of
        // 23, 11.5 and 11.5.
        float h = kH * weights[i] / total;
        // Each band but the last runs half a pixel too far and the next is painted over the
        // excess, so no gap shows where a border falls between pixels.
        rect(c, 0, y, kW, y + h + (i + 1 < colours.size() ? 0.5f : 0.f), colours[i]);
        // Advance by the true height, without the overlap, or the error would add up from band to
        // band.
        y += h;
    }
}

// The same scheme as bandsH(), turned to run from left to right. Weights of {2, 3} split the width
// of 67 into 26.8 and 40.2.
void bandsV(Canvas& c, std::vector<Rgba> colours, std::vector<float> weights = {}) {
    if (weights.empty()) weights.assign(colours.size(), 1.f);
    float total = 0.f;
    for (float w : weights) total += w;
    float x = 0.f;
    for (size_t i = 0; i < colours.size(); ++i) {
        float w = kW * weights[i] / total;
        rect(c, x, 0, x + w + (i + 1 < colours.size() ? 0.5f : 0.f), kH, colours[i]);
        x += w;
    }
}

// The upright stands left of the middle, at 0.36 of the width (x = 24.12), and both arms are 10
// pixels thick. An inner colour adds a second cross half as thick on top; with an alpha of zero it
// is left out.
void nordic(Canvas& c, const Rgba& field, const Rgba& cross, const Rgba& inner = {}) {
    rect(c, 0, 0, kW, kH, field);
    float cx = kW * 0.36f, cy = kH / 2, half = 5.f;
    rect(c, cx - half, 0, cx + half, kH, cross);
    rect(c, 0, cy - half, kW, cy + half, cross);
    if (inner.a > 0.f) {
        rect(c, cx - half / 2, 0, cx + half / 2, kH, inner);
        rect(c, 0, cy - half / 2, kW, cy + half / 2, inner);
    }
}

void star(Canvas& c, Vec2 centre, float radius, const Rgba& fill) {
    // The notches lie at 0.4 of the radius, so a star of radius 7 has them 2.8 from its centre.
    c.fill(polygon(starPoints(centre, radius, radius * 0.4f, 5)), fill);
}

void disc(Canvas& c, const Rgba& field, const Rgba& fill, float x = kW / 2, float radius = kH * 0.3f) {
    rect(c, 0, 0, kW, kH, field);
    c.fill(circle({x, kH / 2}, radius), fill);
}

// The base covers the whole left edge and depth places the tip as a share of the width: 0.45 puts
// it at x = 30.15, halfway down. Call it after the bands, because it is painted over them.
void hoistTriangle(Canvas& c, const Rgba& fill, float depth = 0.45f) {
    c.fill(polygon({{0, 0}, {kW * depth, kH / 2}, {0, kH}}), fill);
}

void crescent(Canvas& c, Vec2 centre, float radius, const Rgba& fill) {
    // A smaller circle, shifted right, is cut out of the full one. For radius 12 the cutter has
    // radius 9.6 and sits 4.2 to the right, so it reaches 13.8, past the rim at 12. That leaves
    // the horns open on the right and 6.6 pixels of thickness on the left.
    c.fill(circle(centre, radius).subtracted(circle(centre + Vec2(radius * 0.35f, 0), radius * 0.8f)), fill);
}

// Fits the design into a given area, so it serves as a whole flag and as the corner of
// southernCross(). The layers must go from back to front: blue field, white then red diagonals,
// white then red upright cross.
void unionJack(Canvas& c, const Box& area) {
    Shape clip = roundRect(area, 0.f);
    c.fill(clip, colour::blue);
    Vec2 a{area.x0, area.y0}, b{area.x1, area.y1}, d{area.x0, area.y1}, e{area.x1, area.y0};
    // Line widths are written for a height of 46 and scaled from there: in a corner 23 high the
    // unit is 0.5, and a bar of 14 becomes 7.
    float unit = area.height() / 46.f;
    // The round ends of the diagonals stick out of the area, so they are cut back to it; in a
    // corner they would otherwise spill onto the field around it.
    c.fill(capsule(a, b, 9 * unit).united(capsule(d, e, 9 * unit)).intersected(clip), colour::white);
    c.fill(capsule(a, b, 3 * unit).united(capsule(d, e, 3 * unit)).intersected(clip), colour::red);
    Vec2 m = area.centre();
    // These bars need no clip, as they are exactly as long as the area. White is 14 units thick
    // and red 8, which leaves a white edge of 3 on either side.
    c.fill(roundRect(Box::centred(m, area.width(), 14 * unit), 0).united(roundRect(Box::centred(m, 14 * unit, area.height()), 0)),
           colour::white);
    c.fill(roundRect(Box::centred(m, area.width(), 8 * unit), 0).united(roundRect(Box::centred(m, 8 * unit, area.height()), 0)),
           colour::red);
}

void southernCross(Canvas& c) {
    rect(c, 0, 0, kW, kH, colour::blue);
    // The corner takes the upper left quarter, 33.5 by 23. The stars keep clear of it, none
    // reaching left of x = 40.5.
    unionJack(c, Box{0, 0, kW / 2, kH / 2});
    for (Vec2 p : {Vec2(50, 10), Vec2(44, 22), Vec2(56, 20), Vec2(50, 36)}) star(c, p, 3.5f, colour::white);
}

void korea(Canvas& c) {
    rect(c, 0, 0, kW, kH, colour::white);
    Vec2 centre{kW / 2, kH / 2};
    float r = 11.f;
    // The whole disc goes down in blue first, so only the red part needs a curved outline.
    c.fill(circle(centre, r), colour::blue);
    Shape top = circle(centre, r).intersected(roundRect(Box{0, 0, kW, kH / 2}, 0));
    // Take the upper half disc, add a small circle on the left so that red bulges below the middle
    // line, and remove one on the right so that blue rises above it. Both have half the radius,
    // 5.5, with centres at x = 28 and 39.
    c.fill(top.united(circle(centre + Vec2(-r / 2, 0), r / 2)).subtracted(circle(centre + Vec2(r / 2, 0), r / 2)), colour::red);
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) {
            Vec2 at = centre + Vec2(sx * 22.f, sy * 13.f);
            for (int bar = -1; bar <= 1; ++bar) {
                // This is close to a unit vector (length about 0.996), roughly at right angles to
                // the line from the flag's centre to this corner. Its quarter turn, along, is {sx
                // * 0.83, sy * 0.55} and points outwards. The three bars therefore sit 3 pixels
                // apart going outwards, each reaching 5 to either side of its middle.
                Vec2 across{sy * 0.55f, -sx * 0.83f};
                Vec2 along{-across.y, across.x};
                Vec2 middle = at + along * (bar * 3.f);
                c.fill(capsule(middle - across * 5.f, middle + across * 5.f, 1.8f), colour::black);
            }
        }
}

void unitedStates(Canvas& c) {
    // With the even stripes red there are seven red and six white, and red at both ends. The half
    // pixel of overlap hides the seams, and that of the last stripe falls outside the canvas.
    for (int i = 0; i < 13; ++i) rect(c, 0, kH * i / 13, kW, kH * (i + 1) / 13 + 0.5f, i % 2 == 0 ? colour::red : colour::white);
    // A height of 7 / 13 ends the field at the lower edge of the seventh stripe.
    rect(c, 0, 0, kW * 0.42f, kH * 7 / 13, colour::navy);
    // Thirty dots stand for the stars, in five rows of six. Odd rows shift by 2.2, about half the
    // spacing of 4.5, so the dots are staggered.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6; ++col)
            c.fill(circle({3.f + col * 4.5f + (row % 2) * 2.2f, 3.f + row * 4.6f}, 0.9f), colour::white);
}

void canada(Canvas& c) {
    bandsV(c, {colour::red, colour::white, colour::red}, {1, 2, 1});
    // A seven-pointed star stands for the leaf. The stem below starts at y = 29, which is the
    // star's centre at 24 plus its inner radius of 5, so the two join.
    c.fill(polygon(starPoints({kW / 2, kH / 2 + 1}, 11.f, 5.f, 7)), colour::red);
    rect(c, kW / 2 - 1, kH / 2 + 6, kW / 2 + 1, kH / 2 + 12, colour::red);
}

void brazil(Canvas& c) {
    rect(c, 0, 0, kW, kH, colour::green);
    c.fill(polygon({{kW / 2, 5}, {kW - 6, kH / 2}, {kW / 2, kH - 5}, {6, kH / 2}}), colour::yellow);
    c.fill(circle({kW / 2, kH / 2}, 10.f), colour::navy);
    // The angles run past a full turn: 305 to 415 is a sweep of 110 degrees, 55 to either side of
    // zero.
    c.fill(arc({kW / 2, kH / 2 + 12}, 14.f, 2.f, 305.f, 415.f), colour::white);
}

const std::map<std::string, FlagPainter>& knownFlags() {
    using namespace colour;
    // Keys are lower-case country codes, and the table is built on the first call. Each painter
    // covers the whole canvas first and adds its details on top, so the order of calls inside an
    // entry matters. Keep the codes unique, as a map silently drops a repeated key.
    static const std::map<std::string, FlagPainter> flags = {
        {"kr", korea}, {"us", unitedStates}, {"ca", canada}, {"br", brazil},
        {"gb", [](Canvas& c) { unionJack(c, Box{0, 0, kW, kH}); }},
        {"au", [](Canvas& c) { southernCross(c); }},
        {"nz", [](Canvas& c) { southernCross(c); }},
        {"jp", [](Canvas& c) { disc(c, white, red, kW / 2, 12.f); }},
        {"bd", [](Canvas& c) { disc(c, green, red, kW * 0.45f, 12.f); }},
        {"pw", [](Canvas& c) { disc(c, sky, yellow, kW * 0.45f, 11.f); }},
        {"cc", [](Canvas& c) { disc(c, green, yellow, kW * 0.7f, 9.f); crescent(c, {18, 23}, 7.f, yellow); }},
        {"cn", [](Canvas& c) { rect(c, 0, 0, kW, kH, red); star(c, {12, 12}, 7.f, yellow); for (Vec2 p : {Vec2(23, 5), Vec2(27, 10), Vec2(27, 17), Vec2(23, 22)}) star(c, p, 2.2f, yellow); }},
        {"vn", [](Canvas& c) { rect(c, 0, 0, kW, kH, red); star(c, {kW / 2, kH / 2 + 1}, 13.f, yellow); }},
        {"tr", [](Canvas& c) { rect(c, 0, 0, kW, kH, red); crescent(c, {26, 23}, 12.f, white); star(c, {40, 23}, 6.f, white); }},
        {"tw", [](Canvas& c) { rect(c, 0, 0, kW, kH, red); rect(c, 0, 0, kW / 2, kH / 2, blue); c.fill(polygon(starPoints({kW / 4, kH / 4}, 8.f, 4.5f, 12)), white); }},
        {"hk", [](Canvas& c) { rect(c, 0, 0, kW, kH, red); c.fill(polygon(starPoints({kW / 2, kH / 2}, 13.f, 4.f, 5)), white); }},
        {"ch", [](Canvas& c) { rect(c, 0, 0, kW, kH, red); rect(c, kW / 2 - 4, 10, kW / 2 + 4, kH - 10, white); rect(c, kW / 2 - 13, kH / 2 - 4, kW / 2 + 13, kH / 2 + 4, white); }},
        {"ge", [](Canvas& c) { rect(c, 0, 0, kW, kH, white); rect(c, kW / 2 - 4, 0, kW / 2 + 4, kH, red); rect(c, 0, kH / 2 - 4, kW, kH / 2 + 4, red); }},
        {"se", [](Canvas& c) { nordic(c, blue, yellow); }},
        {"dk", [](Canvas& c) { nordic(c, red, white); }},
        {"no", [](Canvas& c) { nordic(c, red, white, navy); }},
        {"fi", [](Canvas& c) { nordic(c, white, blue); }},
        {"is", [](Canvas& c) { nordic(c, blue, white, red); }},
        {"fo", [](Canvas& c) { nordic(c, white, blue, red); }},
        {"ax", [](Canvas& c) { nordic(c, blue, yellow, red); }},
        {"fr", [](Canvas& c) { bandsV(c, {blue, white, red}); }},
        {"it", [](Canvas& c) { bandsV(c, {green, white, red}); }},
        {"ie", [](Canvas& c) { bandsV(c, {green, white, orange}); }},
        {"be", [](Canvas& c) { bandsV(c, {black, yellow, red}); }},
        {"ro", [](Canvas& c) { bandsV(c, {blue, yellow, red}); }},
        {"td", [](Canvas& c) { bandsV(c, {navy, yellow, red}); }},
        {"ml", [](Canvas& c) { bandsV(c, {green, yellow, red}); }},
        {"gn", [](Canvas& c) { bandsV(c, {red, yellow, green}); }},
        {"ng", [](Canvas& c) { bandsV(c, {green, white, green}); }},
        {"ci", [](Canvas& c) { bandsV(c, {orange, white, green}); }},
        {"pe", [](Canvas& c) { bandsV(c, {red, white, red}); }},
        {"mx", [](Canvas& c) { bandsV(c, {green, white, red}); c.fill(circle({kW / 2, kH / 2}, 5.f), rgb(150, 100, 40)); }},
        {"mn", [](Canvas& c) { bandsV(c, {red, blue, red}); }},
        {"md", [](Canvas& c) { bandsV(c, {blue, yellow, red}); }},
        {"cm", [](Canvas& c) { bandsV(c, {green, red, yellow}); star(c, {kW / 2, kH / 2}, 6.f, yellow); }},
        {"sn", [](Canvas& c) { bandsV(c, {green, yellow, red}); star(c, {kW / 2, kH / 2}, 6.f, green); }},
        {"gt", [](Canvas& c) { bandsV(c, {sky, white, sky}); }},
        {"va", [](Canvas& c) { bandsV(c, {yellow, white}); }},
        {"de", [](Canvas& c) { bandsH(c, {black, red, gold}); }},
        {"ru", [](Canvas& c) { bandsH(c, {white, blue, red}); }},
        {"nl", [](Canvas& c) { bandsH(c, {red, white, blue}); }},
        {"at", [](Canvas& c) { bandsH(c, {red, white, red}); }},
        {"hu", [](Canvas& c) { bandsH(c, {red, white, green}); }},
        {"bg", [](Canvas& c) { bandsH(c, {white, green, red}); }},
        {"lt", [](Canvas& c) { bandsH(c, {yellow, green, red}); }},
        {"ee", [](Canvas& c) { bandsH(c, {blue, black, white}); }},
        {"lu", [](Canvas& c) { bandsH(c, {red, white, sky}); }},
        {"lv", [](Canvas& c) { bandsH(c, {maroon, white, maroon}, {2, 1, 2}); }},
        {"am", [](Canvas& c) { bandsH(c, {red, blue, orange}); }},
        {"ye", [](Canvas& c) { bandsH(c, {red, white, black}); }},
        {"eg", [](Canvas& c) { bandsH(c, {red, white, black}); c.fill(circle({kW / 2, kH / 2}, 4.f), gold); }},
        {"sy", [](Canvas& c) { bandsH(c, {red, white, black}); star(c, {24, 23}, 4.f, green); star(c, {43, 23}, 4.f, green); }},
        {"ga", [](Canvas& c) { bandsH(c, {green, yellow, blue}); }},
        {"sl", [](Canvas& c) { bandsH(c, {green, white, blue}); }},
        {"co", [](Canvas& c) { bandsH(c, {yellow, blue, red}, {2, 1, 1}); }},
        {"ec", [](Canvas& c) { bandsH(c, {yellow, blue, red}, {2, 1, 1}); c.fill(circle({kW / 2, kH / 2}, 5.f), rgb(120, 90, 40)); }},
        {"ve", [](Canvas& c) { bandsH(c, {yellow, blue, red}); for (int i = 0; i < 8; ++i) star(c, {kW / 2 + 10 * std::cos(3.3f + i * 0.4f), kH / 2 + 2 + 10 * std::sin(3.3f + i * 0.4f)}, 1.8f, white); }},
        {"ar", [](Canvas& c) { bandsH(c, {sky, white, sky}); c.fill(circle({kW / 2, kH / 2}, 4.f), gold); }},
        {"in", [](Canvas& c) { bandsH(c, {orange, white, green}); c.stroke(circle({kW / 2, kH / 2}, 5.f), 1.5f, navy); }},
        {"ir", [](Canvas& c) { bandsH(c, {green, white, red}); c.fill(circle({kW / 2, kH / 2}, 3.5f), red); }},
        {"hn", [](Canvas& c) { bandsH(c, {blue, white, blue}); }},
        {"sv", [](Canvas& c) { bandsH(c, {blue, white, blue}); }},
        {"ni", [](Canvas& c) { bandsH(c, {sky, white, sky}); }},
        {"ua", [](Canvas& c) { bandsH(c, {blue, yellow}); }},
        {"pl", [](Canvas& c) { bandsH(c, {white, red}); }},
        {"id", [](Canvas& c) { bandsH(c, {red, white}); }},
        {"mc", [](Canvas& c) { bandsH(c, {red, white}); }},
        {"th", [](Canvas& c) { bandsH(c, {red, white, navy, white, red}, {1, 1, 2, 1, 1}); }},
        {"es", [](Canvas& c) { bandsH(c, {red, yellow, red}, {1, 2, 1}); }},
        {"mm", [](Canvas& c) { bandsH(c, {yellow, green, red}); star(c, {kW / 2, kH / 2 + 1}, 12.f, white); }},
        {"bo", [](Canvas& c) { bandsH(c, {red, yellow, green}); }},
        {"gh", [](Canvas& c) { bandsH(c, {red, gold, green}); star(c, {kW / 2, kH / 2}, 7.f, black); }},
        {"et", [](Canvas& c) { bandsH(c, {green, yellow, red}); c.fill(circle({kW / 2, kH / 2}, 8.f), blue); star(c, {kW / 2, kH / 2}, 6.f, yellow); }},
        {"si", [](Canvas& c) { bandsH(c, {white, blue, red}); }},
        {"sk", [](Canvas& c) { bandsH(c, {white, blue, red}); }},
        {"rs", [](Canvas& c) { bandsH(c, {red, blue, white}); }},
        {"hr", [](Canvas& c) { bandsH(c, {red, white, blue}); }},
        {"cr", [](Canvas& c) { bandsH(c, {blue, white, red, white, blue}, {1, 1, 2, 1, 1}); }},
        {"ly", [](Canvas& c) { bandsH(c, {red, black, green}, {1, 2, 1}); crescent(c, {31, 23}, 6.f, white); }},
        {"la", [](Canvas& c) { bandsH(c, {red, blue, red}, {1, 2, 1}); c.fill(circle({kW / 2, kH / 2}, 7.f), white); }},
        {"ae", [](Canvas& c) { bandsH(c, {green, white, black}); rect(c, 0, 0, 17, kH, red); }},
        {"jo", [](Canvas& c) { bandsH(c, {black, white, green}); hoistTriangle(c, red); }},
        {"ps", [](Canvas& c) { bandsH(c, {black, white, green}); hoistTriangle(c, red); }},
        {"kw", [](Canvas& c) { bandsH(c, {green, white, red}); c.fill(polygon({{0, 0}, {16, 12}, {16, kH - 12}, {0, kH}}), black); }},
        {"sd", [](Canvas& c) { bandsH(c, {red, white, black}); hoistTriangle(c, green); }},
        {"cz", [](Canvas& c) { bandsH(c, {white, red}); hoistTriangle(c, blue, 0.5f); }},
        {"ph", [](Canvas& c) { bandsH(c, {blue, red}); hoistTriangle(c, white, 0.5f); star(c, {9, 23}, 4.f, yellow); }},
        {"cu", [](Canvas& c) { bandsH(c, {blue, white, blue, white, blue}); hoistTriangle(c, red, 0.45f); star(c, {9, 23}, 5.f, white); }},
        {"cl", [](Canvas& c) { bandsH(c, {white, red}); rect(c, 0, 0, 23, 23, blue); star(c, {11.5f, 11.5f}, 6.f, white); }},
        {"sg", [](Canvas& c) { bandsH(c, {red, white}); crescent(c, {14, 11}, 7.f, white); }},
        {"pk", [](Canvas& c) { rect(c, 0, 0, kW, kH, rgb(0, 100, 50)); rect(c, 0, 0, 17, kH, white); crescent(c, {42, 23}, 11.f, white); star(c, {47, 17}, 4.f, white); }},
        {"sa", [](Canvas& c) { rect(c, 0, 0, kW, kH, rgb(0, 110, 60)); rect(c, 14, 16, 53, 22, white); rect(c, 18, 30, 49, 32, white); }},
        {"pt", [](Canvas& c) { bandsV(c, {rgb(0, 110, 50), red}, {2, 3}); c.fill(circle({27, 23}, 8.f), yellow); c.fill(circle({27, 23}, 5.f), red); }},
        {"gr", [](Canvas& c) { for (int i = 0; i < 9; ++i) rect(c, 0, kH * i / 9, kW, kH * (i + 1) / 9 + 0.5f, i % 2 == 0 ? blue : white); rect(c, 0, 0, 26, kH * 5 / 9, blue); rect(c, 10, 0, 16, kH * 5 / 9, white); rect(c, 0, 8, 26, 14, white); }},
        {"il", [](Canvas& c) { rect(c, 0, 0, kW, kH, white); rect(c, 0, 5, kW, 10, blue); rect(c, 0, kH - 10, kW, kH - 5, blue); c.stroke(polygon(regularPolygonPoints({kW / 2, kH / 2}, 9.f, 3)), 1.6f, blue); c.stroke(polygon(regularPolygonPoints({kW / 2, kH / 2}, 9.f, 3, 180.f)), 1.6f, blue); }},
        {"za", [](Canvas& c) { bandsH(c, {red, white, blue}); rect(c, 0, 18, kW, 28, green); c.fill(polygon({{0, 0}, {24, 23}, {0, kH}}), gold); c.fill(polygon({{0, 4}, {19, 23}, {0, kH - 4}}), black); }},
        {"aq", [](Canvas& c) { rect(c, 0, 0, kW, kH, rgb(60, 120, 200)); c.fill(ellipse({kW / 2, kH / 2}, 16.f, 12.f), white); }},
    };
    return flags;
}

// The 32-bit FNV-1a hash. std::hash would not do here, as its values may differ between standard
// libraries and the made-up flags would change with them.
uint32_t hashOf(const std::string& text) {
    uint32_t h = 2166136261u;
    // Without the cast, bytes above 127 would be sign-extended where char is signed and give
    // another hash. The product wraps at 32 bits, which is well defined for unsigned numbers.
    for (char ch : text) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    return h;
}

// A stable made-up flag: bands or a cross or a disc, from the flag colours, picked by the code.
void madeUpFlag(Canvas& c, const std::string& code) {
    using namespace colour;
    // The 9 in pick() must match the length of this list. Adding, removing or reordering colours
    // changes the made-up flags.
    static const Rgba palette[] = {red, white, blue, green, yellow, black, sky, orange, maroon};
    uint32_t h = hashOf(code);
    // The three colours and the layout read the same hash from different starting bits (0, 4, 8
    // and 12), so one number drives all four choices.
    auto pick = [&](int shift) { return palette[(h >> shift) % 9]; };
    Rgba a = pick(0), b = pick(4), d = pick(8);
    // Neighbouring colours must differ or their border would vanish. A repeated bright colour is
    // replaced by navy and a dark one by white.
    if (b.r == a.r && b.g == a.g && b.b == a.b) b = a.r + a.g + a.b > 1.5f ? navy : white;
    // This has to follow the line above, as it compares with the final b. If the picks are red,
    // red, white, b turns white, then d matches it and turns red, giving red, white, red. So d may
    // equal a, but not b.
    if (d.r == b.r && d.g == b.g && d.b == b.b) d = b.r + b.g + b.b > 1.5f ? red : yellow;
    // The remainder runs from 0 to 5, so default handles exactly the value 5.
    switch ((h >> 12) % 6) {
        case 0: bandsH(c, {a, b, d}); break;
        case 1: bandsV(c, {a, b, d}); break;
        case 2: nordic(c, a, b); break;
        case 3: disc(c, a, b); break;
        case 4: bandsH(c, {a, b}); hoistTriangle(c, d); break;
        default: bandsH(c, {a, b}); star(c, {14, 12}, 7.f, d); break;
    }
}

Canvas flag(const std::string& code) {
    Canvas c(kWidth, kHeight);
    auto known = knownFlags().find(code);
    // A code without a painter still gets a picture, so a new country code needs no entry in
    // knownFlags().
    if (known != knownFlags().end()) known->second(c);
    else madeUpFlag(c, code);
    Shape card = roundRect(c.box().grown(-0.5f), 4.f);
    // The thin translucent line follows a path half a pixel further in than the card and darkens
    // the flag's rim, so a white field still has a visible edge.
    c.stroke(card.grown(-0.5f), 1.f, rgb(0, 0, 0, 70));
    // Clipping comes last, because the painters fill right into the square corners and the cut has
    // to remove all of that.
    c.clipTo(card);
    return c;
}

}  // namespace

FrameArtList flagSheetArt() {
    FrameArtList frames;
    // The lambda holds its own copy of the code, so it can be called after the loop has ended. No
    // flag is drawn until then.
    for (const std::string& code : flagCodes()) frames.push_back({code + ".webp", [code] { return flag(code); }});
    return frames;
}

}  // namespace assetgen
