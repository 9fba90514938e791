/*
 * Draws a node tree into a surface in memory and copies the result out as an image. The
 * constructor stacks the surface, the SDL renderer and the SdlRenderer, each needing the one
 * before, and the destructor takes them down in reverse. When a step fails, renderer_ stays null
 * and drawTree returns at once.
 */
#include "engine/backend/sdl/SdlSurfaceCanvas.h"

#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

SdlSurfaceCanvas::SdlSurfaceCanvas(int pixelWidth, int pixelHeight, Size designSize) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // Skipped without a surface, so the one check below catches both failures.
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        Log::error("render", "cannot make a %dx%d drawing surface: %s", pixelWidth, pixelHeight, SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, designSize);
}

SdlSurfaceCanvas::~SdlSurfaceCanvas() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlSurfaceCanvas::drawTree(Node* root, const Color4B& clearColor) {
    if (!renderer_) return;
    renderer_->beginFrame(clearColor);
    renderTree(*renderer_, root);
    renderer_->endFrame();
}

Image SdlSurfaceCanvas::capture() const {
    Image image;
    // Depends on the surface alone; without one the caller gets a default-constructed image.
    if (!surface_) return image;
    image.width = surface_->w;
    image.height = surface_->h;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    // Surface rows may be padded, hence the pitch; the image's rows are packed at width * 4 bytes.
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
}

}  // namespace engine
