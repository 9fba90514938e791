/*
 * Defines the shared geometry constants and the rectangle and transform operations too long to sit
 * inline. Rectangles are combined through their minimum and maximum edges and turned back into
 * origin and size at the end.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

// These constants have constant initialisers, so they are ready before any dynamic initialisation
// runs. Anchors are fractions of a size with y up, so top is 1.
const Vec2 Vec2::ZERO{0.f, 0.f};
const Vec2 Vec2::ONE{1.f, 1.f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.f, 0.f};
const Vec2 Vec2::ANCHOR_TOP_LEFT{0.f, 1.f};
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.f, 0.f};
const Vec2 Vec2::ANCHOR_TOP_RIGHT{1.f, 1.f};
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0.f, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1.f, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1.f};
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0.f};
const Size Size::ZERO{0.f, 0.f};
const Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};
const AffineTransform AffineTransform::IDENTITY{};

// An empty rectangle still counts: joining (10, 10, 5, 5) with ZERO gives (0, 0, 15, 15).
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Rect::intersection(const Rect& r) const {
    float minX = std::max(getMinX(), r.getMinX());
    float minY = std::max(getMinY(), r.getMinY());
    float maxX = std::min(getMaxX(), r.getMaxX());
    float maxY = std::min(getMaxY(), r.getMaxY());
    // Rectangles that only share an edge end here with size zero, although intersectsRect reports
    // true for them.
    if (maxX <= minX || maxY <= minY) return {minX, minY, 0.f, 0.f};
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, cannot be undone; IDENTITY avoids
    // the division by zero.
    if (det == 0.f) return IDENTITY;
    float inv = 1.f / det;
    // The last two values undo the translation: scale 2 with tx = 10 inverts to scale 0.5 with tx
    // = -5.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // Rotation can bring any corner to the outside, so all four are needed.
    Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                 apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    // With y up, 90 degrees takes (1, 0) to about (0, -1), which is clockwise.
    return {cs, -sn, sn, cs, 0.f, 0.f};
}

}  // namespace engine
