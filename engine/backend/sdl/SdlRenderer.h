#pragma once
// The engine's Renderer on top of an SDL renderer (a window's or a software surface's). The
// 720 x 1280 design space (y up) is stretched to the renderer's output size (exact fit);
// triangles go through SDL_RenderGeometry, so rotation, tint and opacity need nothing else.
// Textures are uploaded on first use and kept until the texture or this renderer dies.

#include <SDL2/SDL.h>

#include <functional>
#include <vector>

#include "engine/backend/sdl/ExactFit.h"
#include "engine/backend/sdl/SdlTextureStore.h"
#include "engine/render/Renderer.h"

namespace engine {

class SdlRenderer : public Renderer {
public:
    // `renderer` is not owned and must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer, Size designSize = Size(720.f, 1280.f));

    // Reads the output size, so a resized window is filled from the next frame on.
    void beginFrame(const Color4B& clearColor) override;
    // Shows the frame (and flushes queued drawing, so a surface holds the pixels).
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;

    size_t getUploadedTextureCount() const { return textures_.size(); }
    // See SdlTextureStore: set for a window, whose renderer is then the only one that can draw.
    void setReleasesPixelsAfterUpload(bool releases) { textures_.setReleasesPixelsAfterUpload(releases); }
    // Runs `drawFrame` (which draws one frame through this renderer) into an offscreen picture of
    // the given size rather than the output, and returns that picture; empty when SDL cannot.
    Image drawOffscreen(int width, int height, const std::function<void()>& drawFrame);

private:
    void applyClip();
    const std::vector<int>& validTriangles(const int* indices, int indexCount, int vertexCount);

    SDL_Renderer* renderer_;
    ExactFit mapping_;
    SdlTextureStore textures_;
    std::vector<PixelRect> clips_;  // intersected, innermost last; empty = no clipping
    std::vector<SDL_Vertex> sdlVertices_;
    std::vector<int> sdlIndices_;
    // SDL's software renderer needs its triangles handed over one by one (see SdlSoftwareQuirks.h).
    bool software_;
    bool offscreen_ = false;  // endFrame flushes instead of showing
};

}  // namespace engine
