#pragma once
// An axis-aligned box in picture pixels (x to the right, y down), used for shape bounds and
// layout inside a picture.

#include <algorithm>

#include "tools/assetgen/raster/Color.h"

namespace assetgen {

struct Box {
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;

    static constexpr Box sized(float x, float y, float width, float height) { return {x, y, x + width, y + height}; }
    static constexpr Box centred(Vec2 centre, float width, float height) {
        return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
    }

    constexpr float width() const { return x1 - x0; }
    constexpr float height() const { return y1 - y0; }
    constexpr Vec2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
    // Grown on every side by d (shrunk for negative d).
    constexpr Box grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    constexpr Box moved(Vec2 by) const { return {x0 + by.x, y0 + by.y, x1 + by.x, y1 + by.y}; }
    Box united(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    Box intersected(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

}  // namespace assetgen
