/*
 * Supplies the arithmetic for placing, measuring and hit-testing in design space. A Rect is built
 * from a Vec2 corner and a Size, and an AffineTransform maps points, chains through multiplication
 * and is undone by inverse(). The short operations are constexpr and inline. Equality compares
 * floats exactly in these types, and sizes are stored as given, negative ones included.
 */
#pragma once
// Plain value types of the design space: points, sizes, rectangles and 2D affine transforms.
// Coordinates are design units (720 x 1280 screen), y pointing up.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Does not check for zero; a caller that may have a zero divisor must test it first.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison; after arithmetic, fuzzyEquals is the one that allows for rounding.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing lengths as long as the limit is
    // squared too: (3, 4) gives 25, to be held against 5 * 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o points counter-clockwise from this vector, negative when clockwise, zero
    // when they are parallel: (1, 0) with (0, 1) gives 1.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // The zero vector has no direction and comes back as zero instead of dividing by zero. (3, 4)
    // becomes (0.6, 0.8).
    Vec2 normalized() const {
        float len = length();
        return len > 0.f ? Vec2{x / len, y / len} : Vec2{};
    }
    // Angle of the vector in radians, counter-clockwise from +x.
    float angle() const { return std::atan2(y, x); }
    // The unit vector at that angle, the counterpart of angle(): 0 gives (1, 0).
    static Vec2 forAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
    // Checks each axis by itself, so the tolerance is a square, not a circle: (0, 0) and (1, 1)
    // match at tolerance 1 although they are about 1.41 apart.
    bool fuzzyEquals(const Vec2& o, float tolerance) const {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr Vec2 toVec2() const { return {width, height}; }

    static const Size ZERO;
};

// The origin is the bottom left corner, since y points up. Sizes should not be negative: the
// maximum edge would then lie below the minimum and containsPoint would reject every point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // All four edges are inside, so a point on the border between two adjoining rectangles belongs
    // to both.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Looks for a gap on either axis. Touching edges count as intersecting: x ranges 0..10 and
    // 10..20 meet, if the y ranges do as well.
    constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    // The overlapping part of two rectangles; an empty rectangle when they do not overlap.
    Rect intersection(const Rect& r) const;
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }

    static const Rect ZERO;
};

// Column-vector affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults make the identity. Brace initialisers follow this order, with b before c, so
    // swapping the two turns a rotation the other way.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * other: apply other first, then this.
    constexpr AffineTransform operator*(const AffineTransform& o) const {
        // Order matters: translation(10, 0) * scaling(2, 2) takes (1, 0) to (12, 0), while the
        // reverse product takes it to (22, 0).
        return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
                b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
    }
    AffineTransform inverse() const;
    // Axis-aligned bounds of a transformed rectangle.
    Rect applyToRect(const Rect& r) const;

    static constexpr AffineTransform translation(float x, float y) { return {1.f, 0.f, 0.f, 1.f, x, y}; }
    // Scales about the origin; to keep another point fixed, combine it with translations there and
    // back.
    static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0.f, 0.f, sy, 0.f, 0.f}; }
    // Clockwise rotation by the given degrees, as node rotations are specified.
    static AffineTransform rotationClockwise(float degrees);

    static const AffineTransform IDENTITY;
};

}  // namespace engine
