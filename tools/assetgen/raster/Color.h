#pragma once
// Colours and paints of the asset rasteriser. Colours are straight (not premultiplied) RGBA with
// channels from 0 to 1; a paint gives the colour at a pixel: flat, or a linear or radial gradient.

#include "engine/base/Geometry.h"

namespace assetgen {

using Vec2 = engine::Vec2;

struct Rgba {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

// From 8-bit channels.
constexpr Rgba rgb(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}
Rgba mix(const Rgba& from, const Rgba& to, float t);
// Towards white / black by t (0..1), alpha kept.
Rgba lighter(const Rgba& c, float t);
Rgba darker(const Rgba& c, float t);
Rgba withAlpha(const Rgba& c, float alpha);

class Paint {
public:
    static Paint solid(const Rgba& colour);
    // Colour c0 at p0 fading to c1 at p1 along the line between them; clamped beyond.
    static Paint linear(Vec2 p0, const Rgba& c0, Vec2 p1, const Rgba& c1);
    // Top-to-bottom gradient between two heights.
    static Paint vertical(float top, const Rgba& topColour, float bottom, const Rgba& bottomColour);
    static Paint radial(Vec2 centre, float radius, const Rgba& inner, const Rgba& outer);

    Paint(const Rgba& colour) : Paint(solid(colour)) {}  // a colour passes as a flat paint
    Rgba at(Vec2 p) const;

private:
    enum class Kind { SOLID, LINEAR, RADIAL };
    Paint() = default;
    Kind kind_ = Kind::SOLID;
    Rgba c0_, c1_;
    Vec2 p0_, p1_;
    float radius_ = 1.f;
};

}  // namespace assetgen
