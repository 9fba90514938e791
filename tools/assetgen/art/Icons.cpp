/*
 * Paints icons as stacks of flat shapes, back to front, on a canvas owned by the caller. An icon
 * usually cuts its box down to a centred square, takes the side s as its unit and places points as
 * fractions from 0 to 1, so the drawing scales with the box. Later fills cover earlier ones, which
 * makes the order of statements part of the picture. Some icons call others to build a scene, such
 * as the ruby in the open chest or the play sign on the film. No state is kept between calls.
 */
#include "tools/assetgen/art/Icons.h"

#include <cmath>

#include "tools/assetgen/art/Text.h"

namespace assetgen::icons {
namespace {

constexpr float kPi = 3.14159265358979f;

// A point of the box in unit coordinates (0..1 across, 0..1 down).
Vec2 at(const Box& box, float u, float v) { return {box.x0 + box.width() * u, box.y0 + box.height() * v}; }
float unit(const Box& box) { return std::min(box.width(), box.height()); }
// Keeps the middle and drops the excess on the longer side: a 60 by 70 box becomes 60 by 60,
// starting 5 lower.
Box square(const Box& box) { return Box::centred(box.centre(), unit(box), unit(box)); }

// The points keep the order of the list, which matters because the results go to the polygon
// functions as a sequence of corners.
std::vector<Vec2> mapped(const Box& box, std::initializer_list<Vec2> units) {
    std::vector<Vec2> points;
    for (const Vec2& u : units) points.push_back(at(box, u.x, u.y));
    return points;
}

// Fill with a dark outline around it.
void outlined(Canvas& c, const Shape& shape, const Paint& fill, const Rgba& outline, float width) {
    // The outline is the same shape grown by width and painted first, so it adds to the size of
    // the icon. What stays visible is the rim; a translucent fill would also let the outline
    // colour show through.
    c.fill(shape.grown(width), outline);
    c.fill(shape, fill);
}

}  // namespace

void ruby(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    auto gem = mapped(b, {{0.22f, 0.14f}, {0.78f, 0.14f}, {0.96f, 0.40f}, {0.5f, 0.92f}, {0.04f, 0.40f}});
    Rgba base = palette::kRuby;
    outlined(c, roundedConvexPolygon(gem, s * 0.04f), Paint::vertical(b.y0, lighter(base, 0.2f), b.y1, darker(base, 0.2f)),
             darker(base, 0.55f), s * 0.045f);
    // Three facets lie on the gem: a light one above the 0.40 line and two darker ones at the
    // lower sides. The wedge between them stays unpainted and shows the gradient below.
    c.fill(polygon(mapped(b, {{0.25f, 0.17f}, {0.75f, 0.17f}, {0.9f, 0.39f}, {0.1f, 0.39f}})), lighter(base, 0.35f));
    c.fill(polygon(mapped(b, {{0.1f, 0.41f}, {0.36f, 0.41f}, {0.5f, 0.86f}})), darker(base, 0.15f));
    c.fill(polygon(mapped(b, {{0.64f, 0.41f}, {0.9f, 0.41f}, {0.5f, 0.86f}})), darker(base, 0.3f));
    c.fill(circle(at(b, 0.33f, 0.26f), s * 0.06f), rgb(255, 255, 255, 220));
}

void star(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    Vec2 centre = at(b, 0.5f, 0.54f);
    // emptyStar repeats these numbers, so a row that mixes both, like the one on the stars page,
    // lines up. Change them in both places.
    Shape shape = polygon(starPoints(centre, s * 0.44f, s * 0.2f, 5)).grown(s * 0.03f);
    outlined(c, shape, Paint::vertical(b.y0, lighter(fill, 0.3f), b.y1, fill), darker(fill, 0.5f), s * 0.045f);
    c.fill(polygon(starPoints(centre - Vec2(0, s * 0.04f), s * 0.2f, s * 0.09f, 5)), withAlpha(lighter(fill, 0.6f), 0.6f));
}

void emptyStar(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    Shape shape = polygon(starPoints(at(b, 0.5f, 0.54f), s * 0.44f, s * 0.2f, 5)).grown(s * 0.03f);
    outlined(c, shape, rgb(90, 84, 130), rgb(40, 36, 70), s * 0.045f);
}

void bolt(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    auto points = mapped(b, {{0.58f, 0.04f}, {0.18f, 0.56f}, {0.46f, 0.56f}, {0.36f, 0.96f}, {0.84f, 0.40f},
                             {0.55f, 0.40f}, {0.68f, 0.04f}});
    // The zigzag has inward corners, so it goes through polygon and not roundedConvexPolygon; the
    // small grow thickens it before the outline is added.
    outlined(c, polygon(points).grown(s * 0.02f), Paint::vertical(b.y0, rgb(255, 246, 140), b.y1, rgb(255, 190, 30)),
             rgb(150, 84, 10), s * 0.05f);
}

void ball(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    Vec2 centre = b.centre();
    // The light centre sits up and left of the middle, near the white glint. Radius 0.44 plus
    // outline 0.05 gives 0.49, so the ball just fits: in a box of 20 it reaches 9.8 from the
    // centre.
    outlined(c, circle(centre, s * 0.44f), Paint::radial(at(b, 0.38f, 0.34f), s * 0.6f, lighter(fill, 0.5f), darker(fill, 0.2f)),
             darker(fill, 0.55f), s * 0.05f);
    c.fill(circle(at(b, 0.36f, 0.32f), s * 0.12f), rgb(255, 255, 255, 200));
}

void extraBalls(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    // The third ball is painted after the two lower ones and overlaps them, and the plus badge
    // goes on top of the group.
    ball(c, Box::centred(at(b, 0.3f, 0.64f), s * 0.46f, s * 0.46f), rgb(90, 200, 255));
    ball(c, Box::centred(at(b, 0.62f, 0.70f), s * 0.46f, s * 0.46f), rgb(120, 230, 120));
    ball(c, Box::centred(at(b, 0.46f, 0.38f), s * 0.46f, s * 0.46f), rgb(255, 170, 70));
    Box plusBox = Box::centred(at(b, 0.8f, 0.22f), s * 0.4f, s * 0.4f);
    c.fill(circle(plusBox.centre(), s * 0.19f), rgb(60, 150, 40));
    plus(c, plusBox.grown(-s * 0.06f));
}

void bomb(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    Vec2 centre = at(b, 0.45f, 0.58f);
    // The fuse starts inside the body's circle, so painting the body later hides its lower end,
    // and the neck then covers the join.
    c.fill(capsule(at(b, 0.62f, 0.3f), at(b, 0.74f, 0.16f), s * 0.08f), rgb(150, 110, 70));
    outlined(c, circle(centre, s * 0.36f), Paint::radial(at(b, 0.35f, 0.45f), s * 0.5f, rgb(110, 110, 140), rgb(30, 30, 48)),
             rgb(12, 12, 24), s * 0.04f);
    c.fill(roundRect(Box::centred(at(b, 0.62f, 0.3f), s * 0.2f, s * 0.14f), s * 0.03f), rgb(80, 80, 100));
    c.fill(circle(at(b, 0.34f, 0.46f), s * 0.08f), rgb(255, 255, 255, 150));
    c.fill(polygon(starPoints(at(b, 0.78f, 0.13f), s * 0.15f, s * 0.06f, 6)), rgb(255, 220, 60));
    c.fill(circle(at(b, 0.78f, 0.13f), s * 0.05f), rgb(255, 255, 220));
}

void undoArrow(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    // Angles run clockwise from the top, and an end above 360 just continues the turn: 300 to 600
    // sweeps 300 degrees and leaves a gap from 240 to 300 on the left. The arrowhead sits at the
    // 300 end, near 0.24,0.35, and points down.
    c.fill(arc(b.centre(), s * 0.3f, s * 0.14f, 300.f, 600.f), fill);
    c.fill(polygon(mapped(b, {{0.02f, 0.3f}, {0.40f, 0.3f}, {0.21f, 0.58f}})).grown(s * 0.015f), fill);
}

void retryArrow(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    // Mirror image of undoArrow: the arc runs from 120 to 420, which is 60, and each arrowhead x
    // becomes 1 minus the other's, such as 0.21 and 0.79. Keep the two in step.
    c.fill(arc(b.centre(), s * 0.3f, s * 0.14f, 120.f, 420.f), fill);
    c.fill(polygon(mapped(b, {{0.98f, 0.3f}, {0.60f, 0.3f}, {0.79f, 0.58f}})).grown(s * 0.015f), fill);
}

void pause(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    c.fill(roundRect(Box::sized(b.x0 + s * 0.22f, b.y0 + s * 0.18f, s * 0.2f, s * 0.64f), s * 0.06f), palette::kWhite);
    c.fill(roundRect(Box::sized(b.x0 + s * 0.58f, b.y0 + s * 0.18f, s * 0.2f, s * 0.64f), s * 0.06f), palette::kWhite);
}

void gear(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    Vec2 centre = b.centre();
    Shape shape = circle(centre, s * 0.33f);
    for (int i = 0; i < 8; ++i) {
        float angle = i * kPi / 4;
        // A unit vector that starts at the top and turns clockwise in steps of 45 degrees: i = 2
        // gives 1,0, the right.
        Vec2 dir{std::sin(angle), -std::cos(angle)};
        // Teeth start at 0.3, inside the disc of radius 0.33, so that no gap opens between them.
        // Everything is united first and filled once, with the hole cut out so that the background
        // shows through.
        shape = shape.united(capsule(centre + dir * (s * 0.3f), centre + dir * (s * 0.4f), s * 0.16f));
    }
    c.fill(shape.subtracted(circle(centre, s * 0.14f)), fill);
}

void speaker(Canvas& c, const Box& area, bool on, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    c.fill(roundedConvexPolygon(mapped(b, {{0.08f, 0.36f}, {0.26f, 0.36f}, {0.5f, 0.14f}, {0.5f, 0.86f}, {0.26f, 0.64f},
                                           {0.08f, 0.64f}}),
                                s * 0.03f),
           fill);
    if (on) {
        c.fill(arc(at(b, 0.5f, 0.5f), s * 0.18f, s * 0.08f, 50.f, 130.f), fill);
        c.fill(arc(at(b, 0.5f, 0.5f), s * 0.34f, s * 0.08f, 45.f, 135.f), fill);
    } else {
        c.fill(capsule(at(b, 0.62f, 0.36f), at(b, 0.9f, 0.64f), s * 0.09f), fill);
        c.fill(capsule(at(b, 0.62f, 0.64f), at(b, 0.9f, 0.36f), s * 0.09f), fill);
    }
}

void question(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    TextStyle style;
    style.size = unit(b);
    style.fill = fill;
    drawText(c, "?", b, style);
}

void house(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    c.fill(roundedConvexPolygon(mapped(b, {{0.5f, 0.08f}, {0.94f, 0.48f}, {0.06f, 0.48f}}), s * 0.04f), fill);
    // The doorway is cut out, not painted over, so the background shows in it. It reaches down to
    // 0.95, past the wall's end at 0.9, so no strip of wall is left under the door.
    c.fill(roundRect(Box{at(b, 0.18f, 0.4f).x, at(b, 0.18f, 0.4f).y, at(b, 0.82f, 0.9f).x, at(b, 0.82f, 0.9f).y}, s * 0.05f)
               .subtracted(roundRect(Box{at(b, 0.41f, 0.6f).x, at(b, 0.41f, 0.6f).y, at(b, 0.59f, 0.95f).x,
                                         at(b, 0.59f, 0.95f).y},
                                     s * 0.03f)),
           fill);
}

void cross(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    c.fill(capsule(at(b, 0.2f, 0.2f), at(b, 0.8f, 0.8f), s * 0.2f), fill);
    c.fill(capsule(at(b, 0.2f, 0.8f), at(b, 0.8f, 0.2f), s * 0.2f), fill);
}

void check(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    // Uniting the two strokes makes the elbow one shape filled once, so a translucent fill stays
    // even there.
    c.fill(capsule(at(b, 0.14f, 0.52f), at(b, 0.4f, 0.78f), s * 0.18f).united(
               capsule(at(b, 0.4f, 0.78f), at(b, 0.88f, 0.22f), s * 0.18f)),
           fill);
}

void arrow(Canvas& c, const Box& area, Direction direction, const Rgba& fill) {
    // The box is not squared here, so the arrow stretches with it; door passes a box wider than it
    // is tall and relies on this.
    Box b = area;
    // The arrow pointing right in unit space, then turned.
    std::initializer_list<Vec2> right = {{0.04f, 0.36f}, {0.52f, 0.36f}, {0.52f, 0.1f}, {0.96f, 0.5f},
                                         {0.52f, 0.9f},  {0.52f, 0.64f}, {0.04f, 0.64f}};
    std::vector<Vec2> points;
    for (Vec2 u : right) {
        Vec2 turned = u;
        // Each turn is a swap or mirror in unit space. The tip at 0.96,0.5 goes to 0.04,0.5 for
        // LEFT, 0.5,0.04 for UP and 0.5,0.96 for DOWN; RIGHT needs no change.
        if (direction == Direction::LEFT) turned = {1 - u.x, u.y};
        if (direction == Direction::UP) turned = {u.y, 1 - u.x};
        if (direction == Direction::DOWN) turned = {u.y, u.x};
        points.push_back(at(b, turned.x, turned.y));
    }
    c.fill(polygon(points).grown(unit(b) * 0.03f), fill);
}

void chevron(Canvas& c, const Box& area, Direction direction, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    Vec2 tip = at(b, 0.72f, 0.5f), top = at(b, 0.34f, 0.14f), bottom = at(b, 0.34f, 0.86f);
    // The commas keep the three assignments under one if; with semicolons the later two would run
    // for every direction.
    if (direction == Direction::LEFT) tip = at(b, 0.28f, 0.5f), top = at(b, 0.66f, 0.14f), bottom = at(b, 0.66f, 0.86f);
    if (direction == Direction::UP) tip = at(b, 0.5f, 0.28f), top = at(b, 0.14f, 0.66f), bottom = at(b, 0.86f, 0.66f);
    if (direction == Direction::DOWN) tip = at(b, 0.5f, 0.72f), top = at(b, 0.14f, 0.34f), bottom = at(b, 0.86f, 0.34f);
    c.fill(capsule(top, tip, s * 0.2f).united(capsule(bottom, tip, s * 0.2f)), fill);
}

void plus(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    c.fill(capsule(at(b, 0.2f, 0.5f), at(b, 0.8f, 0.5f), s * 0.22f).united(capsule(at(b, 0.5f, 0.2f), at(b, 0.5f, 0.8f), s * 0.22f)),
           fill);
}

void gift(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    Rgba red = rgb(236, 70, 90), ribbon = rgb(255, 214, 70);
    outlined(c, roundRect(Box{at(b, 0.14f, 0.42f).x, at(b, 0.14f, 0.42f).y, at(b, 0.86f, 0.94f).x, at(b, 0.86f, 0.94f).y}, s * 0.05f),
             red, darker(red, 0.5f), s * 0.035f);
    // The lid comes after the box and overlaps its top edge, from 0.42 to 0.46. The ribbon
    // follows, so it runs over both without a break.
    outlined(c, roundRect(Box{at(b, 0.08f, 0.3f).x, at(b, 0.08f, 0.3f).y, at(b, 0.92f, 0.46f).x, at(b, 0.92f, 0.46f).y}, s * 0.04f),
             lighter(red, 0.15f), darker(red, 0.5f), s * 0.035f);
    c.fill(roundRect(Box{at(b, 0.43f, 0.3f).x, at(b, 0.43f, 0.3f).y, at(b, 0.57f, 0.94f).x, at(b, 0.57f, 0.94f).y}, 1.f), ribbon);
    c.fill(ellipse(at(b, 0.36f, 0.2f), s * 0.14f, s * 0.09f).subtracted(ellipse(at(b, 0.37f, 0.2f), s * 0.06f, s * 0.035f)), ribbon);
    c.fill(ellipse(at(b, 0.64f, 0.2f), s * 0.14f, s * 0.09f).subtracted(ellipse(at(b, 0.63f, 0.2f), s * 0.06f, s * 0.035f)), ribbon);
    c.fill(circle(at(b, 0.5f, 0.27f), s * 0.06f), darker(ribbon, 0.15f));
}

void chest(Canvas& c, const Box& area, bool open) {
    Box b = square(area);
    float s = unit(b);
    Rgba wood = rgb(196, 110, 50), band = rgb(255, 200, 60), dark = rgb(90, 44, 16);
    Box body{at(b, 0.08f, 0.46f).x, at(b, 0.08f, 0.46f).y, at(b, 0.92f, 0.9f).x, at(b, 0.92f, 0.9f).y};
    // Either lid ends a little below the top of the body, at 0.50 open and 0.52 closed, and the
    // body is painted afterwards to hide that edge. When open, it also hides the lower part of the
    // ruby, so the gem seems to lie inside.
    if (open) {
        c.fill(circle(at(b, 0.5f, 0.4f), s * 0.36f), rgb(255, 240, 150, 120), s * 0.2f);
        c.fill(roundRect(Box{body.x0, b.y0 + s * 0.1f, body.x1, body.y0 + s * 0.04f}, s * 0.1f), darker(wood, 0.25f));
        ruby(c, Box::centred(at(b, 0.5f, 0.42f), s * 0.36f, s * 0.36f));
    } else {
        outlined(c, roundRect(Box{body.x0, b.y0 + s * 0.2f, body.x1, body.y0 + s * 0.06f}, s * 0.12f), lighter(wood, 0.1f), dark,
                 s * 0.03f);
    }
    outlined(c, roundRect(body, s * 0.05f), Paint::vertical(body.y0, wood, body.y1, darker(wood, 0.2f)), dark, s * 0.03f);
    c.fill(roundRect(Box{body.x0, body.y0, body.x1, body.y0 + s * 0.08f}, s * 0.02f), band);
    c.fill(roundRect(Box::centred(at(b, 0.5f, 0.6f), s * 0.14f, s * 0.18f), s * 0.03f), band);
    c.fill(circle(at(b, 0.5f, 0.6f), s * 0.03f), dark);
}

void clock(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    outlined(c, circle(b.centre(), s * 0.42f), palette::kWhite, rgb(50, 60, 110), s * 0.08f);
    c.fill(capsule(b.centre(), at(b, 0.5f, 0.22f), s * 0.09f), rgb(50, 60, 110));
    c.fill(capsule(b.centre(), at(b, 0.72f, 0.56f), s * 0.09f), rgb(50, 60, 110));
}

void hand(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    Rgba skin = rgb(255, 222, 190), line = rgb(120, 70, 40);
    // The fingertip is near 0.38,0.1 of the box, so a caller who points at something must place
    // the box with that offset.
    Shape finger = capsule(at(b, 0.38f, 0.1f), at(b, 0.38f, 0.55f), s * 0.16f);
    Shape palm = roundRect(Box{at(b, 0.28f, 0.42f).x, at(b, 0.28f, 0.42f).y, at(b, 0.84f, 0.94f).x, at(b, 0.84f, 0.94f).y}, s * 0.14f);
    Shape knuckles = capsule(at(b, 0.54f, 0.46f), at(b, 0.54f, 0.56f), s * 0.14f)
                         .united(capsule(at(b, 0.68f, 0.5f), at(b, 0.68f, 0.6f), s * 0.13f));
    Shape thumb = capsule(at(b, 0.3f, 0.66f), at(b, 0.14f, 0.52f), s * 0.13f);
    // The parts are united before the outline, so the dark line runs round the whole hand and not
    // between the parts.
    Shape whole = finger.united(palm).united(knuckles).united(thumb);
    outlined(c, whole, skin, line, s * 0.035f);
    c.fill(capsule(at(b, 0.47f, 0.5f), at(b, 0.47f, 0.6f), s * 0.02f), withAlpha(line, 0.5f));
    c.fill(capsule(at(b, 0.61f, 0.54f), at(b, 0.61f, 0.64f), s * 0.02f), withAlpha(line, 0.5f));
}

void lock(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    Rgba steel = rgb(170, 176, 196), dark = rgb(60, 64, 90);
    // The arch runs over the top from left to right, 270 to 450 degrees, and two legs carry it
    // down to 0.5. The body starts at 0.48 and is painted later, so it hides the ends.
    c.fill(arc(at(b, 0.5f, 0.42f), s * 0.2f, s * 0.1f, 270.f, 450.f).united(
               capsule(at(b, 0.3f, 0.42f), at(b, 0.3f, 0.5f), s * 0.1f)).united(
               capsule(at(b, 0.7f, 0.42f), at(b, 0.7f, 0.5f), s * 0.1f)),
           dark);
    outlined(c, roundRect(Box{at(b, 0.18f, 0.48f).x, at(b, 0.18f, 0.48f).y, at(b, 0.82f, 0.92f).x, at(b, 0.82f, 0.92f).y}, s * 0.08f),
             Paint::vertical(b.y0 + s * 0.48f, lighter(steel, 0.3f), b.y1, steel), dark, s * 0.035f);
    c.fill(circle(at(b, 0.5f, 0.66f), s * 0.06f).united(capsule(at(b, 0.5f, 0.66f), at(b, 0.5f, 0.8f), s * 0.06f)), dark);
}

void share(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    Vec2 a = at(b, 0.74f, 0.2f), m = at(b, 0.26f, 0.5f), z = at(b, 0.74f, 0.8f);
    c.fill(capsule(a, m, s * 0.08f).united(capsule(m, z, s * 0.08f)), fill);
    for (Vec2 p : {a, m, z}) c.fill(circle(p, s * 0.15f), fill);
}

void gamepad(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    Shape body = roundRect(Box{at(b, 0.06f, 0.3f).x, at(b, 0.06f, 0.3f).y, at(b, 0.94f, 0.74f).x, at(b, 0.94f, 0.74f).y}, s * 0.2f)
                     .united(circle(at(b, 0.24f, 0.68f), s * 0.16f))
                     .united(circle(at(b, 0.76f, 0.68f), s * 0.16f));
    // Buttons are holes cut from the body, so they take the colour of what lies behind.
    Shape holes = capsule(at(b, 0.17f, 0.5f), at(b, 0.37f, 0.5f), s * 0.07f)
                      .united(capsule(at(b, 0.27f, 0.4f), at(b, 0.27f, 0.6f), s * 0.07f))
                      .united(circle(at(b, 0.68f, 0.45f), s * 0.05f))
                      .united(circle(at(b, 0.79f, 0.55f), s * 0.05f));
    c.fill(body.subtracted(holes), fill);
}

void trophy(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    Rgba gold = palette::kGold, dark = palette::kGoldDark;
    // The left handle is the half ring from 180 to 360 degrees, the right one from 0 to 180; the
    // cup is painted later and goes over them.
    c.fill(arc(at(b, 0.24f, 0.34f), s * 0.12f, s * 0.06f, 180.f, 360.f), dark);
    c.fill(arc(at(b, 0.76f, 0.34f), s * 0.12f, s * 0.06f, 0.f, 180.f), dark);
    Shape cup = roundedConvexPolygon(mapped(b, {{0.24f, 0.12f}, {0.76f, 0.12f}, {0.7f, 0.46f}, {0.56f, 0.6f}, {0.44f, 0.6f},
                                                {0.3f, 0.46f}}),
                                     s * 0.05f);
    // The gradient ends at 0.6, the foot of the cup, and not at the bottom of the icon, so the cup
    // gets its full range.
    outlined(c, cup, Paint::vertical(b.y0, lighter(gold, 0.3f), b.y1 - s * 0.4f, gold), darker(dark, 0.3f), s * 0.03f);
    c.fill(roundRect(Box::centred(at(b, 0.5f, 0.7f), s * 0.12f, s * 0.18f), 1.f), dark);
    outlined(c, roundRect(Box::centred(at(b, 0.5f, 0.86f), s * 0.46f, s * 0.12f), s * 0.03f), gold, darker(dark, 0.3f), s * 0.03f);
}

void medal(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    // The second ribbon lies over the first where they cross, and the disc then hides the lower
    // ends of both. The disc's gradient begins at 0.38, its own top edge (0.66 minus 0.28).
    c.fill(polygon(mapped(b, {{0.22f, 0.04f}, {0.42f, 0.04f}, {0.58f, 0.44f}, {0.42f, 0.5f}})), rgb(60, 140, 230));
    c.fill(polygon(mapped(b, {{0.78f, 0.04f}, {0.58f, 0.04f}, {0.42f, 0.44f}, {0.58f, 0.5f}})), rgb(236, 80, 90));
    outlined(c, circle(at(b, 0.5f, 0.66f), s * 0.28f), Paint::vertical(b.y0 + s * 0.38f, lighter(palette::kGold, 0.3f), b.y1, palette::kGold),
             palette::kGoldDark, s * 0.04f);
    c.fill(polygon(starPoints(at(b, 0.5f, 0.67f), s * 0.15f, s * 0.07f, 5)), palette::kGoldDark);
}

void podium(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    // The three steps stand on one base line at 0.9 and meet edge to edge; their tops at 0.3, 0.5
    // and 0.62 give the ranks.
    c.fill(roundRect(Box{at(b, 0.36f, 0.3f).x, at(b, 0.36f, 0.3f).y, at(b, 0.64f, 0.9f).x, at(b, 0.64f, 0.9f).y}, s * 0.03f), palette::kGold);
    c.fill(roundRect(Box{at(b, 0.06f, 0.5f).x, at(b, 0.06f, 0.5f).y, at(b, 0.36f, 0.9f).x, at(b, 0.36f, 0.9f).y}, s * 0.03f), rgb(200, 210, 228));
    c.fill(roundRect(Box{at(b, 0.64f, 0.62f).x, at(b, 0.64f, 0.62f).y, at(b, 0.94f, 0.9f).x, at(b, 0.94f, 0.9f).y}, s * 0.03f), rgb(222, 150, 90));
    c.fill(polygon(starPoints(at(b, 0.5f, 0.16f), s * 0.13f, s * 0.06f, 5)), palette::kWhite);
}

void people(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    // Scaling the fill's own alpha keeps the rear figure fainter than the front one even when the
    // fill is already translucent.
    Rgba back = withAlpha(fill, fill.a * 0.7f);
    c.fill(circle(at(b, 0.68f, 0.3f), s * 0.14f), back);
    c.fill(roundRect(Box{at(b, 0.48f, 0.5f).x, at(b, 0.48f, 0.5f).y, at(b, 0.92f, 0.86f).x, at(b, 0.92f, 0.86f).y}, s * 0.16f), back);
    c.fill(circle(at(b, 0.36f, 0.34f), s * 0.16f), fill);
    c.fill(roundRect(Box{at(b, 0.1f, 0.56f).x, at(b, 0.1f, 0.56f).y, at(b, 0.62f, 0.94f).x, at(b, 0.62f, 0.94f).y}, s * 0.18f), fill);
}

void play(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    c.fill(roundedConvexPolygon(mapped(b, {{0.26f, 0.14f}, {0.86f, 0.5f}, {0.26f, 0.86f}}), unit(b) * 0.06f), fill);
}

void film(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    Rgba body = rgb(60, 66, 100);
    c.fill(roundRect(Box{at(b, 0.04f, 0.2f).x, at(b, 0.04f, 0.2f).y, at(b, 0.96f, 0.8f).x, at(b, 0.96f, 0.8f).y}, s * 0.1f), body);
    c.fill(roundRect(Box{at(b, 0.04f, 0.2f).x, at(b, 0.04f, 0.2f).y, at(b, 0.96f, 0.8f).x, at(b, 0.96f, 0.8f).y}, s * 0.1f)
               .outline(s * 0.05f),
           palette::kWhite);
    play(c, Box::centred(b.centre(), s * 0.42f, s * 0.42f), palette::kWhite);
}

void door(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    c.fill(roundRect(Box{at(b, 0.16f, 0.08f).x, at(b, 0.16f, 0.08f).y, at(b, 0.66f, 0.92f).x, at(b, 0.66f, 0.92f).y}, s * 0.05f)
               .outline(s * 0.1f),
           palette::kWhite);
    // The arrow starts inside the frame, at 0.4, and ends past its right edge at 0.66, so it reads
    // as going out.
    arrow(c, Box{at(b, 0.4f, 0.32f).x, at(b, 0.4f, 0.32f).y, at(b, 0.98f, 0.68f).x, at(b, 0.98f, 0.68f).y}, Direction::RIGHT);
}

void cart(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    // The three strokes share end points, 0.2,0.16 and 0.3,0.66, so handle, post and bottom rail
    // join without gaps.
    c.fill(capsule(at(b, 0.04f, 0.16f), at(b, 0.2f, 0.16f), s * 0.08f).united(capsule(at(b, 0.2f, 0.16f), at(b, 0.3f, 0.66f), s * 0.08f))
               .united(capsule(at(b, 0.3f, 0.66f), at(b, 0.82f, 0.66f), s * 0.08f)),
           fill);
    c.fill(roundedConvexPolygon(mapped(b, {{0.24f, 0.28f}, {0.94f, 0.28f}, {0.84f, 0.58f}, {0.3f, 0.58f}}), s * 0.04f), fill);
    c.fill(circle(at(b, 0.36f, 0.84f), s * 0.09f), fill);
    c.fill(circle(at(b, 0.76f, 0.84f), s * 0.09f), fill);
}

void dots(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    for (float u : {0.2f, 0.5f, 0.8f}) c.fill(circle(at(b, u, 0.5f), s * 0.11f), fill);
}

void heart(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    Rgba red = rgb(250, 80, 110);
    // The triangle's upper corners, at 0.12 and 0.88, fall almost on the edge of the discs at that
    // height (about 0.124 for the left), so the sides run on without a step.
    Shape shape = circle(at(b, 0.32f, 0.36f), s * 0.22f)
                      .united(circle(at(b, 0.68f, 0.36f), s * 0.22f))
                      .united(polygon(mapped(b, {{0.12f, 0.46f}, {0.88f, 0.46f}, {0.5f, 0.88f}})));
    outlined(c, shape, red, darker(red, 0.5f), s * 0.04f);
    c.fill(circle(at(b, 0.3f, 0.32f), s * 0.07f), rgb(255, 255, 255, 170));
}

void link(Canvas& c, const Box& area, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    // A corner radius of half the height makes the ends round. The rings span 0.11 to 0.61 and
    // 0.39 to 0.89, so they overlap in the middle.
    Shape left = roundRect(Box::centred(at(b, 0.36f, 0.5f), s * 0.5f, s * 0.3f), s * 0.15f).outline(s * 0.09f);
    Shape right = roundRect(Box::centred(at(b, 0.64f, 0.5f), s * 0.5f, s * 0.3f), s * 0.15f).outline(s * 0.09f);
    c.fill(left.united(right), fill);
}

void guideDots(Canvas& c, const Box& area, bool bounce, const Rgba& fill) {
    Box b = square(area);
    float s = unit(b);
    for (int i = 0; i < 5; ++i) {
        float t = i / 4.f;
        // The bounce path has two legs that meet at t = 0.5 in 0.8,0.2, so the five dots lie at
        // 0.2,0.9, then 0.5,0.55, the corner, 0.575,0.15 and 0.35,0.1. Without bounce they lie on
        // one line up to 0.8,0.1.
        Vec2 p = bounce ? (t < 0.5f ? at(b, 0.2f + t * 1.2f, 0.9f - t * 1.4f) : at(b, 0.8f - (t - 0.5f) * 0.9f, 0.2f - (t - 0.5f) * 0.2f))
                        : at(b, 0.2f + t * 0.6f, 0.9f - t * 0.8f);
        c.fill(circle(p, s * 0.07f), fill);
    }
    c.fill(circle(at(b, 0.2f, 0.9f), s * 0.1f), fill);
}

void shield(Canvas& c, const Box& area) {
    Box b = square(area);
    float s = unit(b);
    Rgba blue = rgb(70, 130, 230);
    Shape shape = polygon(mapped(b, {{0.5f, 0.06f}, {0.88f, 0.2f}, {0.84f, 0.6f}, {0.5f, 0.94f}, {0.16f, 0.6f}, {0.12f, 0.2f}}));
    outlined(c, shape.grown(s * 0.02f), Paint::vertical(b.y0, lighter(blue, 0.3f), b.y1, blue), darker(blue, 0.5f), s * 0.04f);
    // The tick keeps its default white and goes on last, a little above the middle of the shield.
    check(c, Box::centred(at(b, 0.5f, 0.48f), s * 0.46f, s * 0.46f));
}

}  // namespace assetgen::icons
