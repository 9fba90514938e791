#pragma once
// The desktop window: resizable, portrait, sized to fit the desktop, with an SDL renderer
// (hardware when available, else SDL's software one) behind an SdlRenderer. Whatever the
// window's shape, the design area keeps its own, letter-boxed between black bars.

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

// True when the environment names an X11 or Wayland display.
bool hasDisplay();

// The start size of a window: the preferred size when it fits in 90 % of the usable desktop,
// else the largest size of the same shape that does.
Size fitWindowSize(const Size& preferred, const Size& desktop);

// Where a window sits on the desktop (the top-left corner of its frame, which is the inside's
// without a window manager) and the size of its inside, in screen coordinates.
struct WindowPlacement {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const WindowPlacement& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

class SdlWindow {
public:
    // Null, with a log line, when there is no display or SDL cannot open a window. A remembered
    // placement is used when it still overlaps a display; else the window is centred at a size
    // that fits the desktop.
    static std::unique_ptr<SdlWindow> open(const std::string& title,
                                           std::optional<WindowPlacement> placement = std::nullopt,
                                           Size designSize = Size(720.f, 1280.f));
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& getRenderer() { return *renderer_; }
    // In the units of mouse coordinates: the design size.
    Size getSize() const;
    Uint32 getId() const { return SDL_GetWindowID(window_); }

    // Full screen shows the whole design area letter-boxed; leaving it brings the window back
    // to the same place and size, with or without a window manager.
    void toggleFullScreen();
    bool isFullScreen() const;
    // The placement of the window when not in full screen.
    WindowPlacement getPlacement() const;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* sdlRenderer, Size designSize);

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    Size designSize_;
    WindowPlacement windowed_;  // kept while in full screen
};

}  // namespace engine
