/*
 * Draws the engine's triangles through an SDL renderer. beginFrame fixes the mapping for the
 * frame, drawTriangles converts vertices with it and drops broken triangles, and endFrame shows or
 * flushes the result. Clip rectangles form a stack whose last entry is already the intersection of
 * those below it. drawOffscreen runs the same frame path with a texture as the target.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/base/Log.h"

#include <algorithm>

#include "engine/backend/sdl/SdlSoftwareQuirks.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

SDL_BlendMode toSdl(BlendMode blend) { return blend == BlendMode::ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

bool inRange(int index, int vertexCount) { return index >= 0 && index < vertexCount; }

// The logical size when one is set (a letter-boxed full screen), else the pixels of the output.
Size outputSizeOf(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    SDL_RenderGetLogicalSize(renderer, &width, &height);
    if (width <= 0 || height <= 0) SDL_GetRendererOutputSize(renderer, &width, &height);
    return Size(float(width), float(height));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize)
    : renderer_(renderer),
      mapping_(designSize, outputSizeOf(renderer)),
      textures_(renderer),
      software_(isSoftwareRenderer(renderer)) {}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    mapping_ = ExactFit(mapping_.getDesignSize(), outputSizeOf(renderer_));
    // Drops clips left by a push without a pop, which would otherwise cut into the new frame.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    // An offscreen picture is read back by drawOffscreen after this, so it is only flushed and the
    // window keeps its content.
    if (offscreen_)
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
}

// While the target is set, the output size is the target's; a full screen's letter-box is lifted
// for the time of the picture.
Image SdlRenderer::drawOffscreen(int width, int height, const std::function<void()>& drawFrame) {
    Image image;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    int logicalWidth = 0, logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
    // With a logical size still set, outputSizeOf would return that instead of the target's size,
    // and the picture would be drawn at the wrong scale.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    if (target && SDL_SetRenderTarget(renderer_, target) == 0) {
        offscreen_ = true;
        drawFrame();
        offscreen_ = false;
        image.width = width;
        image.height = height;
        // Four bytes per pixel: 100 x 50 needs 20000 bytes, with rows 400 bytes apart. The cast
        // comes first so the product is not computed in int.
        image.pixels.resize(static_cast<size_t>(width) * height * 4);
        // Reads from the current target, so this must come before the target is reset.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0)
            image = Image{};
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (image.empty()) Log::error("render", "cannot draw a %dx%d picture offscreen: %s", width, height, SDL_GetError());
    // Restored only if there was one; zero means the renderer had no logical size.
    if (logicalWidth > 0) SDL_RenderSetLogicalSize(renderer_, logicalWidth, logicalHeight);
    if (target) SDL_DestroyTexture(target);
    return image;
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendMode blend) {
    if (vertexCount <= 0 || indexCount < 3) return;
    if (!clips_.empty() && clips_.back().empty()) return;

    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = textures_.get(*texture);
        if (!sdlTexture) return;
        // SDL takes the blend mode from the texture when there is one and from the renderer's draw
        // state otherwise, so each branch sets its own. It is set for every batch because a
        // texture may be drawn with different modes.
        SDL_SetTextureBlendMode(sdlTexture, toSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, toSdl(blend));
    }

    // The vector is a member so that its memory is reused from one batch to the next.
    sdlVertices_.resize(vertexCount);
    for (int i = 0; i < vertexCount; ++i) {
        Vec2 p = mapping_.designToOutput(vertices[i].position);
        const Color4B& c = vertices[i].color;
        // SDL refuses a whole batch for a coordinate a rounding error outside 0..1.
        Vec2 uv(std::clamp(vertices[i].texCoord.x, 0.f, 1.f), std::clamp(vertices[i].texCoord.y, 0.f, 1.f));
        sdlVertices_[i] = {{p.x, p.y}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
    }
    // This refers to sdlIndices_, which the next call of validTriangles overwrites. Its size is a
    // multiple of three, as the loop below needs.
    const std::vector<int>& triangles = validTriangles(indices, indexCount, vertexCount);
    if (!software_) {
        SDL_RenderGeometry(renderer_, sdlTexture, sdlVertices_.data(), vertexCount, triangles.data(),
                           static_cast<int>(triangles.size()));
        return;
    }
    for (size_t i = 0; i < triangles.size(); i += 3)
        drawSoftwareTriangle(renderer_, sdlTexture, sdlVertices_[triangles[i]], sdlVertices_[triangles[i + 1]],
                             sdlVertices_[triangles[i + 2]]);
}

const std::vector<int>& SdlRenderer::validTriangles(const int* indices, int indexCount, int vertexCount) {
    // SDL refuses a whole batch for one bad index; like the other renderers, skip only the
    // triangles that have one.
    sdlIndices_.clear();
    // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        if (!inRange(indices[i], vertexCount) || !inRange(indices[i + 1], vertexCount) ||
            !inRange(indices[i + 2], vertexCount))
            continue;
        sdlIndices_.insert(sdlIndices_.end(), indices + i, indices + i + 3);
    }
    return sdlIndices_;
}

void SdlRenderer::pushClipRect(const Rect& worldRect) {
    PixelRect rect = mapping_.designRectToPixels(worldRect);
    // Intersecting with the previous entry keeps a nested clip from reaching outside its parent,
    // and lets applyClip look at the last entry alone.
    clips_.push_back(clips_.empty() ? rect : intersect(clips_.back(), rect));
    applyClip();
}

void SdlRenderer::popClipRect() {
    // A pop without a matching push does nothing.
    if (clips_.empty()) return;
    clips_.pop_back();
    // Puts the enclosing clip back, or lifts clipping when the last one is gone.
    applyClip();
}

void SdlRenderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& clip = clips_.back();
    SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace engine
