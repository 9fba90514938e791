/*
 * Converts points and rectangles between design space and output pixels with one scale factor per
 * axis. Both directions flip y around the design height, so each undoes the other apart from
 * rounding.
 */
#include "engine/backend/sdl/ExactFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The output is raised to at least 1 x 1 so that outputToDesign does not divide by a zero scale.
ExactFit::ExactFit(const Size& designSize, const Size& outputSize)
    : design_(designSize),
      output_(std::max(outputSize.width, 1.f), std::max(outputSize.height, 1.f)),
      scaleX_(output_.width / design_.width),
      scaleY_(output_.height / design_.height) {}

Vec2 ExactFit::designToOutput(const Vec2& p) const { return {p.x * scaleX_, (design_.height - p.y) * scaleY_}; }

Vec2 ExactFit::outputToDesign(const Vec2& p) const { return {p.x / scaleX_, design_.height - p.y / scaleY_}; }

PixelRect ExactFit::designRectToPixels(const Rect& r) const {
    // Rounding the edges keeps exactly the pixels whose centres are inside.
    int left = static_cast<int>(std::lround(r.getMinX() * scaleX_));
    int right = static_cast<int>(std::lround(r.getMaxX() * scaleX_));
    // The flip makes the upper edge the top row: 1280 units on 640 pixels puts y 0..100 at rows
    // 590 to 640.
    int top = static_cast<int>(std::lround((design_.height - r.getMaxY()) * scaleY_));
    int bottom = static_cast<int>(std::lround((design_.height - r.getMinY()) * scaleY_));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace engine
