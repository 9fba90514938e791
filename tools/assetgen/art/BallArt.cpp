// Ball pictures: five shapes in five diameters, and five levels of a ball that stands for more
// balls (white, then warmer and brighter up to violet). Level 1 is near white so the shop's tint
// shows through.
#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/SheetArt.h"

namespace assetgen {
namespace {

Rgba levelColour(int level) {
    static const Rgba colours[] = {rgb(250, 250, 252), rgb(255, 226, 80), rgb(255, 150, 50), rgb(255, 80, 110),
                                   rgb(190, 110, 255)};
    return colours[std::clamp(level, 1, 5) - 1];
}

Shape ballShape(int shape, float size) {
    Vec2 centre{size / 2, size / 2};
    float r = size / 2 - 0.5f;
    float round = std::max(1.f, size * 0.08f);
    switch (shape) {
        case 1: return roundRect(Box::centred(centre, size - 1.5f, size - 1.5f), size * 0.18f);
        case 2: return roundedConvexPolygon(regularPolygonPoints(centre + Vec2(0, size * 0.1f), r * 1.08f, 3), round);
        case 3: return roundedConvexPolygon(regularPolygonPoints(centre + Vec2(0, size * 0.03f), r, 5), round);
        case 4: return polygon(starPoints(centre + Vec2(0, size * 0.04f), r - round * 0.5f, r * 0.5f, 5)).grown(round * 0.5f);
        default: return circle(centre, r);
    }
}

Canvas ballPicture(int shape, int diameter, int level) {
    Canvas c(diameter, diameter);
    float size = static_cast<float>(diameter);
    Rgba colour = levelColour(level);
    Shape body = ballShape(shape, size);
    c.fill(body, darker(colour, 0.35f));
    c.fill(body.grown(-std::max(1.f, size * 0.07f)),
           Paint::radial({size * 0.36f, size * 0.32f}, size * 0.8f, lighter(colour, 0.6f), darker(colour, 0.08f)));
    c.fill(circle({size * 0.36f, size * 0.34f}, size * 0.12f), rgb(255, 255, 255, 200));
    return c;
}

}  // namespace

FrameArtList ballSheetArt() {
    FrameArtList frames;
    for (const BallPicture& ball : ballPictures())
        frames.push_back({ball.name, [ball] { return ballPicture(ball.kind, ball.diameter, ball.level); }});
    return frames;
}

}  // namespace assetgen
