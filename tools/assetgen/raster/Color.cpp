/*
 * Mixes straight RGBA colours and evaluates paints point by point. A Paint is set up once by a
 * factory and then only read: at() turns a position into a fraction from 0 to 1 and mixes the two
 * end colours by it.
 */
#include "tools/assetgen/raster/Color.h"

#include <algorithm>

namespace assetgen {

Rgba mix(const Rgba& from, const Rgba& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// mix also moves alpha towards 1, so the original alpha is put back.
Rgba lighter(const Rgba& c, float t) { return withAlpha(mix(c, {1.f, 1.f, 1.f, 1.f}, t), c.a); }

Rgba darker(const Rgba& c, float t) { return withAlpha(mix(c, {0.f, 0.f, 0.f, 1.f}, t), c.a); }

Rgba withAlpha(const Rgba& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Paint Paint::solid(const Rgba& colour) {
    Paint paint;
    paint.c0_ = colour;
    return paint;
}

Paint Paint::linear(Vec2 p0, const Rgba& c0, Vec2 p1, const Rgba& c1) {
    Paint paint;
    paint.kind_ = Kind::LINEAR;
    paint.p0_ = p0;
    paint.p1_ = p1;
    paint.c0_ = c0;
    paint.c1_ = c1;
    return paint;
}

Paint Paint::vertical(float top, const Rgba& topColour, float bottom, const Rgba& bottomColour) {
    return linear({0.f, top}, topColour, {0.f, bottom}, bottomColour);
}

Paint Paint::radial(Vec2 centre, float radius, const Rgba& inner, const Rgba& outer) {
    Paint paint;
    paint.kind_ = Kind::RADIAL;
    paint.p0_ = centre;
    // The minimum keeps at() from dividing by zero.
    paint.radius_ = std::max(radius, 1e-3f);
    paint.c0_ = inner;
    paint.c1_ = outer;
    return paint;
}

Rgba Paint::at(Vec2 p) const {
    switch (kind_) {
        case Kind::SOLID: return c0_;
        case Kind::LINEAR: {
            Vec2 axis = p1_ - p0_;
            float lengthSquared = std::max(axis.lengthSquared(), 1e-6f);
            // The point is projected onto the axis: for a gradient from y 0 to 180, y 45 gives 45
            // * 180 / 32400 = 0.25. If both ends coincide, the dot product is 0 and the first
            // colour is used.
            float t = std::clamp((p - p0_).dot(axis) / lengthSquared, 0.f, 1.f);
            return mix(c0_, c1_, t);
        }
        case Kind::RADIAL: return mix(c0_, c1_, std::clamp(p.distance(p0_) / radius_, 0.f, 1.f));
    }
    return c0_;
}

}  // namespace assetgen
