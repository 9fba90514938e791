#pragma once
// Screenshots of the director's current frame: drawn by SDL's software renderer onto a
// 720 x 1280 surface and saved as PNG, so they work headless and look the same as in a window.

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlSurfaceCanvas.h"

namespace tandrelle {

class ScreenshotTaker {
public:
    // Draws the running scene and the overlay and writes the PNG, making its folder when needed.
    // False, with a log line, when the picture could not be made or written.
    bool take(const std::string& path);

private:
    std::unique_ptr<engine::SdlSurfaceCanvas> canvas_;  // made on first use
};

}  // namespace tandrelle
