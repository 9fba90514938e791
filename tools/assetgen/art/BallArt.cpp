// Ball pictures: five shapes in five diameters, and five levels of a ball that stands for more
// balls (white, then warmer and brighter up to violet); and the shop's larger picture of each
// skin.
#include <algorithm>
#include <cmath>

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

// A glossy body inside a crisp dark rim: bright against the dark board, outlined against the
// bright blocks, so a volley stays easy to follow.
void drawBall(Canvas& c, const Shape& body, Vec2 origin, float size, const Rgba& colour) {
    c.fill(body, darker(colour, 0.55f));
    c.fill(body.grown(-std::max(1.f, size * 0.09f)),
           Paint::radial(origin + Vec2(size * 0.38f, size * 0.34f), size * 0.75f, lighter(colour, 0.85f), colour));
    c.fill(circle(origin + Vec2(size * 0.36f, size * 0.33f), size * 0.14f), rgb(255, 255, 255, 235));
}

// The picture is wider than the ball by a soft halo of its colour, which keeps even the
// smallest balls of a fast volley visible; the body keeps the skin's diameter.
Canvas ballPicture(int shape, int diameter, int level) {
    const float size = static_cast<float>(diameter);
    const float halo = std::max(4.f, size * 0.3f);
    const int side = diameter + 2 * static_cast<int>(halo);
    Canvas c(side, side);
    const Rgba colour = levelColour(level);
    const Vec2 centre{side / 2.f, side / 2.f};
    Rgba glow = lighter(colour, 0.3f);
    glow.a = 0.8f;
    Rgba clear = glow;
    clear.a = 0.f;
    c.fill(circle(centre, side / 2.f), Paint::radial(centre, side / 2.f, glow, clear));
    const Vec2 origin{std::floor(halo), std::floor(halo)};
    drawBall(c, ballShape(shape, size).moved(origin), origin, size, colour);
    return c;
}

// The shop's card picture: each shape in its own colour, drawn at the card's size with its
// diameter in proportion, so all 25 skins differ at a glance and stay sharp.
Rgba shopShapeColour(int shape) {
    static const Rgba colours[] = {rgb(255, 96, 120), rgb(50, 190, 230), rgb(255, 176, 40), rgb(150, 110, 255),
                                   rgb(90, 210, 110)};
    return colours[std::clamp(shape, 0, 4)];
}

Canvas shopBallPicture(int shape, int diameter) {
    Canvas c(kShopBallPictureSize, kShopBallPictureSize);
    const float size = 42.f + (static_cast<float>(diameter) - 12.f) * 1.1f;
    const Vec2 origin{(kShopBallPictureSize - size) / 2, (kShopBallPictureSize - size) / 2};
    Shape body = ballShape(shape, size).moved(origin);
    drawBall(c, body, origin, size, shopShapeColour(shape));
    return c;
}

}  // namespace

FrameArtList ballSheetArt() {
    FrameArtList frames;
    for (const BallPicture& ball : ballPictures())
        frames.push_back({ball.name, [ball] { return ballPicture(ball.kind, ball.diameter, ball.level); }});
    for (const BallPicture& ball : shopBallPictures())
        frames.push_back({ball.name, [ball] { return shopBallPicture(ball.kind, ball.diameter); }});
    return frames;
}

}  // namespace assetgen
