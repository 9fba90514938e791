#pragma once
// An off-screen picture drawn by SDL's software renderer: a surface of the given pixel size with
// an SdlRenderer on it. Needs no display and no video subsystem, so screenshots, tests and the
// draw benchmark use it anywhere.

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/Image.h"

namespace engine {

class Node;

class SdlSurfaceCanvas {
public:
    SdlSurfaceCanvas(int pixelWidth = 720, int pixelHeight = 1280, Size designSize = Size(720.f, 1280.f));
    ~SdlSurfaceCanvas();
    SdlSurfaceCanvas(const SdlSurfaceCanvas&) = delete;
    SdlSurfaceCanvas& operator=(const SdlSurfaceCanvas&) = delete;

    // False when SDL could not make the surface or its renderer (logged); drawing then does nothing.
    bool isReady() const { return renderer_ != nullptr; }
    // Null when not ready.
    SdlRenderer* getRenderer() { return renderer_.get(); }

    // One frame of `root` and its descendants on a cleared canvas.
    void drawTree(Node* root, const Color4B& clearColor = Color4B::BLACK);
    // The pixels drawn so far, RGBA, row 0 at the top.
    Image capture() const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
