#pragma once
// Shapes as signed distance functions (negative inside, in pixels) with a bounding box. The
// canvas turns the distance into anti-aliased coverage, so every edge is smooth at any size, and
// shapes combine by taking minima and maxima of their distances.

#include <functional>
#include <vector>

#include "tools/assetgen/raster/Box.h"

namespace assetgen {

class Shape {
public:
    using Distance = std::function<float(Vec2)>;

    Shape(Distance distance, const Box& bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    float distance(Vec2 p) const { return distance_(p); }
    const Box& bounds() const { return bounds_; }

    // The shape grown outward by d (rounding convex corners); negative d shrinks it.
    Shape grown(float d) const;
    Shape moved(Vec2 by) const;
    // A band of the given width centred on the outline.
    Shape outline(float width) const;
    Shape united(const Shape& other) const;
    Shape subtracted(const Shape& other) const;
    Shape intersected(const Shape& other) const;

private:
    Distance distance_;
    Box bounds_;
};

Shape circle(Vec2 centre, float radius);
// Approximate distance, exact on the axes; fine for anti-aliased edges.
Shape ellipse(Vec2 centre, float radiusX, float radiusY);
Shape roundRect(const Box& box, float radius);
// Any simple polygon (convex or not), vertices in order.
Shape polygon(std::vector<Vec2> points);
// A convex polygon whose corners are rounded with the given radius; the outline still touches
// the original edges.
Shape roundedConvexPolygon(const std::vector<Vec2>& points, float radius);
// A segment with round ends of the given thickness.
Shape capsule(Vec2 a, Vec2 b, float thickness);
// A circular arc with round ends; angles in degrees, 0 pointing up, growing clockwise.
Shape arc(Vec2 centre, float radius, float thickness, float startDegrees, float endDegrees);
// Regular polygon and star vertices around a centre; angle in degrees, 0 pointing up.
std::vector<Vec2> regularPolygonPoints(Vec2 centre, float radius, int corners, float angleDegrees = 0.f);
std::vector<Vec2> starPoints(Vec2 centre, float outerRadius, float innerRadius, int tips, float angleDegrees = 0.f);

}  // namespace assetgen
