#pragma once
// A picture being drawn: premultiplied float RGBA pixels, composited source-over. Shapes are
// filled with anti-aliased coverage from their distance function; masks (text) are painted with
// any paint. toImage() gives the straight-alpha 8-bit picture the engine's encoders take.

#include <vector>

#include "engine/render/Image.h"
#include "tools/assetgen/raster/AlphaMask.h"
#include "tools/assetgen/raster/Shape.h"

namespace assetgen {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Box box() const { return {0.f, 0.f, static_cast<float>(width_), static_cast<float>(height_)}; }
    Vec2 centre() const { return {width_ / 2.f, height_ / 2.f}; }

    // softness widens the anti-aliased edge (1 = crisp; larger values give soft shadows and glows).
    void fill(const Shape& shape, const Paint& paint, float softness = 1.f, float opacity = 1.f);
    void stroke(const Shape& shape, float width, const Paint& paint, float opacity = 1.f);
    // Paints the mask with its top-left corner at (x, y).
    void drawMask(const AlphaMask& mask, float x, float y, const Paint& paint, float opacity = 1.f);
    // Composites another canvas with its top-left corner at whole pixel (x, y).
    void draw(const Canvas& source, int x, int y, float opacity = 1.f);
    // Composites another canvas scaled into the box (bilinear), for previews.
    void drawScaled(const Canvas& source, const Box& target);
    // Keeps only what lies inside the shape (anti-aliased), e.g. to round a picture's corners.
    void clipTo(const Shape& shape);
    // Replaces the pixels with their grey values, scaled in brightness (for disabled pictures).
    void desaturate(float brightness);

    engine::Image toImage() const;

private:
    struct Pixel {
        float r = 0.f, g = 0.f, b = 0.f, a = 0.f;  // premultiplied
    };
    void blend(int x, int y, const Rgba& colour, float coverage);
    Pixel sample(float x, float y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace assetgen
