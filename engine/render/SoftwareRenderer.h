#pragma once
// A small CPU rasteriser behind the Renderer interface: solid and textured triangles with tint,
// alpha or additive blending and rectangle clipping, drawn into an RGBA image. It needs no
// window or device, so tests and screenshots can look at real pixels. Design space (y up) is
// stretched onto the image, row 0 at the top; textures are sampled nearest-pixel.

#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

class SoftwareRenderer : public Renderer {
public:
    explicit SoftwareRenderer(int pixelWidth = 720, int pixelHeight = 1280, Size designSize = Size(720.f, 1280.f));

    void beginFrame(const Color4B& clearColor) override;
    void endFrame() override {}
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;

    const Image& getImage() const { return target_; }
    // The pixel under a design-space point (clamped to the image).
    const uint8_t* pixelAt(const Vec2& designPoint) const;

private:
    // Half-open pixel bounds [x0, x1) x [y0, y1).
    struct PixelBounds {
        int x0, y0, x1, y1;
    };
    struct Corner;

    Corner toCorner(const Vertex& vertex) const;
    void drawTriangle(const Texture* texture, const Vertex& v0, const Vertex& v1, const Vertex& v2, BlendMode blend);
    const PixelBounds& currentClip() const { return clips_.back(); }

    Image target_;
    Size designSize_;
    std::vector<PixelBounds> clips_;  // clips_[0] is the whole image
};

}  // namespace engine
