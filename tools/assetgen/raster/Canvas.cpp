/*
 * Composites shapes, text masks and other canvases into one buffer of premultiplied float pixels,
 * which toImage converts to 8-bit at the end. fill and drawMask take straight paint colours and go
 * through blend, which premultiplies them; draw and drawScaled combine pixels that are
 * premultiplied already. These calls clip to the canvas first, because the pixel index itself
 * isn't checked. clipTo and desaturate rework what has been drawn so far, so they must follow the
 * drawing they are meant to affect.
 */
#include "tools/assetgen/raster/Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// The buffer's size uses the clamped members, which works because width_ and height_ are declared
// before pixels_. A negative size gives an empty canvas.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<size_t>(width_) * height_) {}

// The caller must keep (x, y) inside the canvas. Half-covered opaque white over opaque black gives
// 0.5 in each colour channel and alpha 0.5 + 1 * 0.5 = 1.
void Canvas::blend(int x, int y, const Rgba& colour, float coverage) {
    float alpha = colour.a * coverage;
    if (alpha <= 0.f) return;
    Pixel& dst = pixels_[static_cast<size_t>(y) * width_ + x];
    float keep = 1.f - alpha;
    dst.r = colour.r * alpha + dst.r * keep;
    dst.g = colour.g * alpha + dst.g * keep;
    dst.b = colour.b * alpha + dst.b * keep;
    dst.a = alpha + dst.a * keep;
}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness, float opacity) {
    Box area = shape.bounds().grown(softness + 1.f).intersected(box());
    int x0 = static_cast<int>(std::floor(area.x0)), y0 = static_cast<int>(std::floor(area.y0));
    int x1 = static_cast<int>(std::ceil(area.x1)), y1 = static_cast<int>(std::ceil(area.y1));
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            // Coverage is 0.5 on the shape's edge and fades across a band softness pixels wide:
            // with softness 8 it is full at distance -4 and gone at +4. Softness is a divisor, so
            // it must be above zero.
            float coverage = std::clamp(0.5f - shape.distance(p) / softness, 0.f, 1.f);
            if (coverage > 0.f) blend(x, y, paint.at(p), coverage * opacity);
        }
}

void Canvas::stroke(const Shape& shape, float width, const Paint& paint, float opacity) {
    fill(shape.outline(width), paint, 1.f, opacity);
}

void Canvas::drawMask(const AlphaMask& mask, float x, float y, const Paint& paint, float opacity) {
    // The mask isn't resampled; its corner snaps to the nearest whole pixel. The paint is still
    // read at canvas positions, so gradients are given in canvas coordinates.
    int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
    for (int my = 0; my < mask.height(); ++my) {
        int py = oy + my;
        if (py < 0 || py >= height_) continue;
        for (int mx = 0; mx < mask.width(); ++mx) {
            int px = ox + mx;
            float coverage = mask.at(mx, my);
            if (px < 0 || px >= width_ || coverage <= 0.f) continue;
            blend(px, py, paint.at({px + 0.5f, py + 0.5f}), coverage * opacity);
        }
    }
}

void Canvas::draw(const Canvas& source, int x, int y, float opacity) {
    for (int sy = 0; sy < source.height_; ++sy) {
        int py = y + sy;
        if (py < 0 || py >= height_) continue;
        for (int sx = 0; sx < source.width_; ++sx) {
            int px = x + sx;
            if (px < 0 || px >= width_) continue;
            const Pixel& src = source.pixels_[static_cast<size_t>(sy) * source.width_ + sx];
            Pixel& dst = pixels_[static_cast<size_t>(py) * width_ + px];
            // The source colours already contain their alpha, so only opacity scales them;
            // multiplying by src.a again would darken soft edges.
            float keep = 1.f - src.a * opacity;
            dst.r = src.r * opacity + dst.r * keep;
            dst.g = src.g * opacity + dst.g * keep;
            dst.b = src.b * opacity + dst.b * keep;
            dst.a = src.a * opacity + dst.a * keep;
        }
    }
}

// Needs at least one pixel, since a zero size would reverse the clamp's limits; drawScaled returns
// early for that. Positions beyond the border repeat the edge pixels.
Canvas::Pixel Canvas::sample(float x, float y) const {
    x = std::clamp(x, 0.f, width_ - 1.f);
    y = std::clamp(y, 0.f, height_ - 1.f);
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    int jx = std::min(ix + 1, width_ - 1), jy = std::min(iy + 1, height_ - 1);
    float fx = x - ix, fy = y - iy;
    auto at = [&](int px, int py) { return pixels_[static_cast<size_t>(py) * width_ + px]; };
    auto lerp = [](const Pixel& a, const Pixel& b, float t) {
        return Pixel{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return lerp(lerp(at(ix, iy), at(jx, iy), fx), lerp(at(ix, jy), at(jx, jy), fx), fy);
}

void Canvas::drawScaled(const Canvas& source, const Box& target) {
    if (source.width_ == 0 || source.height_ == 0 || target.empty()) return;
    Box area = target.intersected(box());
    float scaleX = source.width_ / target.width(), scaleY = source.height_ / target.height();
    for (int y = static_cast<int>(area.y0); y < static_cast<int>(std::ceil(area.y1)); ++y)
        for (int x = static_cast<int>(area.x0); x < static_cast<int>(std::ceil(area.x1)); ++x) {
            // The half-pixel shifts map pixel centres to pixel centres. Halving a picture placed
            // at x 0 gives scale 2, so column 0 samples at 0.5 * 2 - 0.5 = 0.5, midway between
            // source columns 0 and 1.
            Pixel src = source.sample((x + 0.5f - target.x0) * scaleX - 0.5f, (y + 0.5f - target.y0) * scaleY - 0.5f);
            Pixel& dst = pixels_[static_cast<size_t>(y) * width_ + x];
            float keep = 1.f - src.a;
            dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, src.a + dst.a * keep};
        }
}

void Canvas::clipTo(const Shape& shape) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float coverage = std::clamp(0.5f - shape.distance({x + 0.5f, y + 0.5f}), 0.f, 1.f);
            Pixel& p = pixels_[static_cast<size_t>(y) * width_ + x];
            // All four channels shrink together, which keeps the pixel premultiplied.
            p = {p.r * coverage, p.g * coverage, p.b * coverage, p.a * coverage};
        }
}

void Canvas::desaturate(float brightness) {
    for (Pixel& p : pixels_) {
        // The weights add up to 1 and work on premultiplied values, so alpha needs no correction.
        // A brightness above 1 can lift grey past alpha; toImage clamps the result.
        float grey = (0.299f * p.r + 0.587f * p.g + 0.114f * p.b) * brightness;
        p.r = p.g = p.b = grey;
    }
}

engine::Image Canvas::toImage() const {
    engine::Image image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(pixels_.size() * 4);
    auto toByte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Pixel& p = pixels_[i];
        uint8_t* out = &image.pixels[i * 4];
        // Avoids dividing by a zero alpha below. Otherwise the division restores the straight
        // colour: red 0.25 at alpha 0.5 becomes 0.5, stored as 128.
        if (p.a <= 1e-6f) {
            out[0] = out[1] = out[2] = out[3] = 0;
            continue;
        }
        out[0] = toByte(p.r / p.a);
        out[1] = toByte(p.g / p.a);
        out[2] = toByte(p.b / p.a);
        out[3] = toByte(p.a);
    }
    return image;
}

}  // namespace assetgen
