#pragma once
// Screenshots of the director's current frame at 720 x 1280, saved as PNG. Headless they are
// drawn by SDL's software renderer onto a surface; with a window, by the window's renderer into
// an offscreen picture, since the window holds the only copy of the pictures' pixels.

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlSurfaceCanvas.h"

namespace tandrelle {

class ScreenshotTaker {
public:
    // Draws the running scene and the overlay and writes the PNG, making its folder when needed.
    // False, with a log line, when the picture could not be made or written.
    bool take(const std::string& path);
    // The window's renderer from now on (it must outlive the taker's use); null for the surface.
    void drawWith(engine::SdlRenderer* windowRenderer) { windowRenderer_ = windowRenderer; }

private:
    engine::Image drawFrame();

    engine::SdlRenderer* windowRenderer_ = nullptr;
    std::unique_ptr<engine::SdlSurfaceCanvas> canvas_;  // made on first use
};

}  // namespace tandrelle
