/*
 * Builds shapes as closures over a point that return a signed distance. Factories capture their
 * geometry by value and combining methods copy the operands' functions into a new lambda, so a
 * result outlives its operands, at the cost of one more nested call per step. Each result also
 * gets a box worked out beside the function; the two must change together, since the box has to
 * enclose the negative region. Y grows downward, which is why "up" is minus y in the angle code.
 */
#include "tools/assetgen/raster/Shape.h"

#include <cmath>

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

// Reads the first point unconditionally, so the list must not be empty.
Box boundsOf(const std::vector<Vec2>& points) {
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2& p : points) box = box.united({p.x, p.y, p.x, p.y});
    return box;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    // The floor on the squared length avoids dividing by zero when both ends coincide; the result
    // is then the distance to that point. For a (0,0), b (10,0), p (13,4), t is 1.3, clamps to 1,
    // and the distance is 5.
    float t = std::clamp(pa.dot(ba) / std::max(ba.lengthSquared(), 1e-9f), 0.f, 1.f);
    return (pa - ba * t).length();
}

// Intersection of the lines a + s*da and b + t*db (not parallel).
Vec2 lineIntersection(Vec2 a, Vec2 da, Vec2 b, Vec2 db) {
    float denominator = da.cross(db);
    // Crossing both line equations with db cancels the unknown t, leaving only s.
    float s = (b - a).cross(db) / denominator;
    return a + da * s;
}

}  // namespace

Shape Shape::grown(float d) const {
    Distance inner = distance_;
    // A negative d leaves the box as it was, which still encloses the smaller shape.
    return Shape([inner, d](Vec2 p) { return inner(p) - d; }, bounds_.grown(std::max(d, 0.f)));
}

Shape Shape::moved(Vec2 by) const {
    Distance inner = distance_;
    return Shape([inner, by](Vec2 p) { return inner(p - by); }, bounds_.moved(by));
}

Shape Shape::outline(float width) const {
    Distance inner = distance_;
    float half = width / 2;
    // Folding the sign makes both sides of the edge positive: with width 4, distances from -2 to 2
    // count as inside. The box grows by half the width because the other half lies inward.
    return Shape([inner, half](Vec2 p) { return std::fabs(inner(p)) - half; }, bounds_.grown(half));
}

Shape Shape::united(const Shape& other) const {
    Distance a = distance_, b = other.distance_;
    return Shape([a, b](Vec2 p) { return std::min(a(p), b(p)); }, bounds_.united(other.bounds_));
}

Shape Shape::subtracted(const Shape& other) const {
    Distance a = distance_, b = other.distance_;
    // Negating b swaps its inside and outside, so the maximum is negative only inside a and
    // outside b. Cutting cannot extend a, hence its box is kept.
    return Shape([a, b](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_);
}

Shape Shape::intersected(const Shape& other) const {
    Distance a = distance_, b = other.distance_;
    return Shape([a, b](Vec2 p) { return std::max(a(p), b(p)); }, bounds_.intersected(other.bounds_));
}

Shape circle(Vec2 centre, float radius) {
    return Shape([centre, radius](Vec2 p) { return p.distance(centre) - radius; },
                 Box::centred(centre, radius * 2, radius * 2));
}

Shape ellipse(Vec2 centre, float radiusX, float radiusY) {
    return Shape(
        [centre, radiusX, radiusY](Vec2 p) {
            Vec2 q = p - centre;
            float scaled = std::sqrt((q.x * q.x) / (radiusX * radiusX) + (q.y * q.y) / (radiusY * radiusY));
            // The scaled radius is 1 on the outline; the smaller radius turns the excess into
            // pixels. With radii 20 and 10, a point 15 below the centre gives 1.5, hence 5. Both
            // radii must be non-zero.
            return (scaled - 1.f) * std::min(radiusX, radiusY);
        },
        Box::centred(centre, radiusX * 2, radiusY * 2));
}

Shape roundRect(const Box& box, float radius) {
    Vec2 centre = box.centre();
    Vec2 half{box.width() / 2, box.height() / 2};
    // Capped at half the shorter side: a 40x10 box asked for radius 8 gets 5, so its short sides
    // become semicircles.
    float r = std::min({radius, half.x, half.y});
    return Shape(
        [centre, half, r](Vec2 p) {
            float qx = std::fabs(p.x - centre.x) - half.x + r;
            float qy = std::fabs(p.y - centre.y) - half.y + r;
            float outside = Vec2(std::max(qx, 0.f), std::max(qy, 0.f)).length();
            // The first term measures past the corner circle's centre, the second is negative only
            // within the inner box. For half sizes 20x10 and r 4, the centre gives 0 - 6 - 4 =
            // -10, its distance to the nearest side.
            return outside + std::min(std::max(qx, qy), 0.f) - r;
        },
        box);
}

Shape polygon(std::vector<Vec2> points) {
    Box bounds = boundsOf(points);
    return Shape(
        [points = std::move(points)](Vec2 p) {
            float best = 1e30f;
            bool inside = false;
            size_t n = points.size();
            // j trails i and starts at the last vertex, so the closing edge is included.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vec2& a = points[i];
                const Vec2& b = points[j];
                best = std::min(best, segmentDistance(p, a, b));
                // Counts edges crossed by a ray to the right; an odd count means inside, whichever
                // way the vertices wind. The uneven comparison counts a vertex shared by two edges
                // correctly and skips horizontal edges before the division by their zero height.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -best : best;
        },
        bounds);
}

Shape roundedConvexPolygon(const std::vector<Vec2>& points, float radius) {
    // Move every edge inward by the radius, intersect neighbouring edges, then grow back.
    size_t n = points.size();
    float orientation = 0.f;
    for (size_t i = 0; i < n; ++i) orientation += points[i].cross(points[(i + 1) % n]);
    // The sum is twice the signed area, so its sign gives the winding and callers may list
    // vertices in either direction.
    float inwardSign = orientation > 0 ? 1.f : -1.f;
    std::vector<Vec2> inner;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a0 = points[(i + n - 1) % n], a1 = points[i], b1 = points[(i + 1) % n];
        Vec2 da = (a1 - a0).normalized(), db = (b1 - a1).normalized();
        Vec2 na = Vec2(-da.y, da.x) * inwardSign, nb = Vec2(-db.y, db.x) * inwardSign;
        // The radius must stay below that of the largest inscribed circle, or the moved edges
        // cross over. A 100x100 square with radius 10 becomes an 80x80 one, and growing it by 10
        // reaches the original sides again.
        inner.push_back(lineIntersection(a0 + na * radius, da, a1 + nb * radius, db));
    }
    Shape shrunk = polygon(inner).grown(radius);
    // Wrapped again only to replace the box with that of the original points, which the rounded
    // outline never leaves.
    return Shape([shrunk](Vec2 p) { return shrunk.distance(p); }, boundsOf(points));
}

Shape capsule(Vec2 a, Vec2 b, float thickness) {
    float half = thickness / 2;
    Box bounds = Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(half);
    return Shape([a, b, half](Vec2 p) { return segmentDistance(p, a, b) - half; }, bounds);
}

Shape arc(Vec2 centre, float radius, float thickness, float startDegrees, float endDegrees) {
    float half = thickness / 2;
    auto pointAt = [centre, radius](float degrees) {
        float angle = degrees * kPi / 180.f;
        return Vec2(centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle));
    };
    Vec2 start = pointAt(startDegrees), end = pointAt(endDegrees);
    float span = endDegrees - startDegrees;
    return Shape(
        [=](Vec2 p) {
            Vec2 q = p - centre;
            // Swapped arguments put 0 at the top and grow clockwise: a point to the right gives
            // 90, one to the left -90.
            float degrees = std::atan2(q.x, -q.y) * 180.f / kPi;
            // Measures clockwise from the start; 720 keeps the operand positive for ordinary start
            // angles. From 300 to 420, a point at 30 gives 450, wraps to 90 and lies within the
            // span of 120. The end angle must not be below the start.
            float along = std::fmod(degrees - startDegrees + 720.f, 360.f);
            if (along <= span) return std::fabs(q.length() - radius) - half;
            return std::min(p.distance(start), p.distance(end)) - half;
        },
        Box::centred(centre, radius * 2, radius * 2).grown(half));
}

std::vector<Vec2> regularPolygonPoints(Vec2 centre, float radius, int corners, float angleDegrees) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        float angle = (angleDegrees + 360.f * i / corners) * kPi / 180.f;
        points.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    return points;
}

std::vector<Vec2> starPoints(Vec2 centre, float outerRadius, float innerRadius, int tips, float angleDegrees) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        // Tips take even indices and notches odd ones, half a tip step apart: 36 degrees for five
        // tips.
        float radius = i % 2 == 0 ? outerRadius : innerRadius;
        float angle = (angleDegrees + 180.f * i / tips) * kPi / 180.f;
        points.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    return points;
}

}  // namespace assetgen
