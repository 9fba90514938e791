#pragma once
// The exact-fit mapping between the design space (y up) and an output of pixels (y down): the
// design area is stretched to the whole output, independently in x and y, with no letterbox
// and no cropping. Used for drawing (design -> output) and for input (window -> design).

#include "engine/base/Geometry.h"

namespace engine {

// A rectangle of whole output pixels, [x, x + w) x [y, y + h), row 0 at the top.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

class ExactFit {
public:
    // An output without area maps as if it were one pixel wide and high.
    ExactFit(const Size& designSize, const Size& outputSize);

    Vec2 designToOutput(const Vec2& designPoint) const;
    Vec2 outputToDesign(const Vec2& outputPoint) const;
    // The output pixels whose centres lie inside a design rectangle.
    PixelRect designRectToPixels(const Rect& designRect) const;

    const Size& getDesignSize() const { return design_; }
    const Size& getOutputSize() const { return output_; }

private:
    Size design_;
    Size output_;
    float scaleX_;
    float scaleY_;
};

}  // namespace engine
