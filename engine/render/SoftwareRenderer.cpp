/*
 * Rasterises triangles into an RGBA image on the CPU. Vertices are mapped from design space to
 * fixed-point image positions, with y flipped; the pixel centres in the triangle's bounding box,
 * cut to the current clip, are then tested against its three edges. The edge values that decide
 * coverage also serve as the weights for colour and texture coordinates. The clip stack holds
 * rectangles already intersected with those below them, and its bottom entry, the whole image, is
 * never popped, so the top entry alone keeps writes inside the target.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Vertex positions are snapped to 1/256 pixel so that edge tests are exact integer arithmetic:
// two triangles sharing an edge then never both cover, nor both miss, a pixel on it.
constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixel = 1 << kSubpixelBits;

int64_t edge(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py) {
    // Twice the signed area of the triangle a, b, p. With y pointing down, a = (0,0), b = (256,0),
    // p = (0,256) gives 256 * 256 = 65536; swapping a and b flips the sign.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// A pixel centre exactly on an edge belongs to one of the two triangles sharing it: the rule
// must give opposite answers for the two directions of the edge.
bool ownsBoundary(int64_t dx, int64_t dy) { return dy > 0 || (dy == 0 && dx < 0); }

// Clamping comes before the cast because converting an out-of-range float to an integer is
// undefined. Adding 0.5 rounds to nearest: 127.6 becomes 128, and 255.5 still truncates to 255.
uint8_t toChannel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.f, 255.f) + 0.5f); }

void blendPixel(uint8_t* dst, const float src[4], BlendMode blend) {
    float alpha = src[3] / 255.f;
    if (blend == BlendMode::ADDITIVE) {
        for (int c = 0; c < 4; ++c) dst[c] = toChannel(dst[c] + src[c] * alpha);
        return;
    }
    // Source colour is not premultiplied, so it is scaled by alpha here. A source of 200 with
    // alpha 51 (0.2) over 100 gives 40 + 80 = 120. The alpha channel adds the source unscaled, so
    // an opaque target stays opaque: 51 + 255 * 0.8 = 255.
    for (int c = 0; c < 3; ++c) dst[c] = toChannel(src[c] * alpha + dst[c] * (1.f - alpha));
    dst[3] = toChannel(src[3] + dst[3] * (1.f - alpha));
}

void sampleNearest(const Image& image, float u, float v, float out[4]) {
    // A coordinate of exactly 1 lands one past the last texel, so the clamp is needed; coordinates
    // outside 0 to 1 repeat the border texel.
    int x = std::clamp(static_cast<int>(std::floor(u * image.width)), 0, image.width - 1);
    int y = std::clamp(static_cast<int>(std::floor(v * image.height)), 0, image.height - 1);
    const uint8_t* texel = image.pixel(x, y);
    for (int c = 0; c < 4; ++c) out[c] = texel[c];
}

}  // namespace

struct SoftwareRenderer::Corner {
    int64_t x, y;  // subpixel position in the image
    float color[4];
    float u, v;
};

SoftwareRenderer::SoftwareRenderer(int pixelWidth, int pixelHeight, Size designSize) : designSize_(designSize) {
    target_.width = std::max(pixelWidth, 1);
    target_.height = std::max(pixelHeight, 1);
    target_.pixels.assign(static_cast<size_t>(target_.width) * target_.height * 4, 0);
    clips_.push_back({0, 0, target_.width, target_.height});
}

void SoftwareRenderer::beginFrame(const Color4B& clearColor) {
    const uint8_t rgba[4] = {clearColor.r, clearColor.g, clearColor.b, clearColor.a};
    for (size_t i = 0; i < target_.pixels.size(); i += 4) std::copy(rgba, rgba + 4, &target_.pixels[i]);
    // Drops clips left over from an earlier frame but keeps the whole-image entry that currentClip
    // relies on.
    clips_.resize(1);
}

const uint8_t* SoftwareRenderer::pixelAt(const Vec2& designPoint) const {
    int x = static_cast<int>(std::floor(designPoint.x * target_.width / designSize_.width));
    // Design y points up and rows run down. The bottom edge, y = 0, maps to row height, one past
    // the end, which the clamp brings back.
    int y = static_cast<int>(std::floor((designSize_.height - designPoint.y) * target_.height / designSize_.height));
    return target_.pixel(std::clamp(x, 0, target_.width - 1), std::clamp(y, 0, target_.height - 1));
}

void SoftwareRenderer::pushClipRect(const Rect& worldRect) {
    float sx = target_.width / designSize_.width;
    float sy = target_.height / designSize_.height;
    // A pixel is inside when its centre is: rounding the edges gives exactly those pixels.
    PixelBounds rect{static_cast<int>(std::lround(worldRect.getMinX() * sx)),
                     static_cast<int>(std::lround((designSize_.height - worldRect.getMaxY()) * sy)),
                     static_cast<int>(std::lround(worldRect.getMaxX() * sx)),
                     static_cast<int>(std::lround((designSize_.height - worldRect.getMinY()) * sy))};
    const PixelBounds& outer = currentClip();
    // Rectangles that do not overlap leave x1 <= x0 or y1 <= y0. The pixel loops then run zero
    // times, and further nested clips stay empty too.
    clips_.push_back({std::max(rect.x0, outer.x0), std::max(rect.y0, outer.y0), std::min(rect.x1, outer.x1),
                      std::min(rect.y1, outer.y1)});
}

void SoftwareRenderer::popClipRect() {
    if (clips_.size() > 1) clips_.pop_back();
}

void SoftwareRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                     const int* indices, int indexCount, BlendMode blend) {
    for (int i = 0; i + 2 < indexCount; i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // One bad index drops its own triangle only. The loop condition likewise ignores one or
        // two indices left over at the end.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        drawTriangle(texture, vertices[a], vertices[b], vertices[c], blend);
    }
}

SoftwareRenderer::Corner SoftwareRenderer::toCorner(const Vertex& vertex) const {
    float px = vertex.position.x * target_.width / designSize_.width;
    float py = (designSize_.height - vertex.position.y) * target_.height / designSize_.height;
    return {std::llround(px * kSubpixel),
            std::llround(py * kSubpixel),
            {float(vertex.color.r), float(vertex.color.g), float(vertex.color.b), float(vertex.color.a)},
            vertex.texCoord.x,
            vertex.texCoord.y};
}

void SoftwareRenderer::drawTriangle(const Texture* texture, const Vertex& v0, const Vertex& v1, const Vertex& v2,
                                    BlendMode blend) {
    Corner p[3] = {toCorner(v0), toCorner(v1), toCorner(v2)};
    int64_t area = edge(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
    // Corners can fall on one line after snapping; the area is also the divisor for the weights
    // below.
    if (area == 0) return;
    // Swapping two corners reverses the winding, so triangles given in either order are drawn and
    // inside is the positive side of the three edges. Colour and texture coordinates travel with
    // their corner.
    if (area < 0) {
        std::swap(p[1], p[2]);
        area = -area;
    }
    // getImage may decode the pixels on first use, so it has to run before hasPixels is asked.
    // With no texture, or an empty one, the vertex colours are drawn alone.
    const Image* image = texture && !texture->empty() ? &texture->getImage() : nullptr;
    if (image && !texture->hasPixels()) return;  // a picture that cannot be decoded shows nothing

    const PixelBounds& clip = currentClip();
    auto pixelFloor = [](int64_t sub) { return static_cast<int>(sub >> kSubpixelBits); };
    int x0 = std::max(clip.x0, pixelFloor(std::min({p[0].x, p[1].x, p[2].x})));
    // The added 1 makes the bound exclusive: a rightmost corner at 2.25 pixels is 576, 576 >> 8 is
    // 2, and the bound 3 still lets pixel 2 be tested.
    int x1 = std::min(clip.x1, pixelFloor(std::max({p[0].x, p[1].x, p[2].x})) + 1);
    int y0 = std::max(clip.y0, pixelFloor(std::min({p[0].y, p[1].y, p[2].y})));
    int y1 = std::min(clip.y1, pixelFloor(std::max({p[0].y, p[1].y, p[2].y})) + 1);

    for (int y = y0; y < y1; ++y) {
        // Pixels are sampled at their centre: row 3 gives 3 * 256 + 128 = 896.
        int64_t cy = int64_t(y) * kSubpixel + kSubpixel / 2;
        for (int x = x0; x < x1; ++x) {
            int64_t cx = int64_t(x) * kSubpixel + kSubpixel / 2;
            float weight[3];
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) {
                const Corner& a = p[(k + 1) % 3];
                const Corner& b = p[(k + 2) % 3];
                // Weight k comes from the edge opposite corner k, so it is 1 at that corner and 0
                // along the edge, and the three sum to 1. The loop stops at the first failed edge
                // with later weights unset, which is why the pixel is skipped before they are
                // read.
                int64_t w = edge(a.x, a.y, b.x, b.y, cx, cy);
                inside = w > 0 || (w == 0 && ownsBoundary(b.x - a.x, b.y - a.y));
                weight[k] = float(w) / float(area);
            }
            if (!inside) continue;

            float src[4];
            for (int c = 0; c < 4; ++c)
                src[c] = weight[0] * p[0].color[c] + weight[1] * p[1].color[c] + weight[2] * p[2].color[c];
            if (image) {
                float texel[4];
                sampleNearest(*image, weight[0] * p[0].u + weight[1] * p[1].u + weight[2] * p[2].u,
                              weight[0] * p[0].v + weight[1] * p[1].v + weight[2] * p[2].v, texel);
                for (int c = 0; c < 4; ++c) src[c] = src[c] * texel[c] / 255.f;
            }
            blendPixel(target_.pixel(x, y), src, blend);
        }
    }
}

}  // namespace engine
