#pragma once
// The desktop window: resizable, portrait, sized to fit the desktop, with an SDL renderer
// (hardware when available, else SDL's software one) behind an SdlRenderer that stretches the
// design space over the whole window.

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

// True when the environment names an X11 or Wayland display.
bool hasDisplay();

// The start size of a window: the preferred size when it fits in 90 % of the usable desktop,
// else the largest size of the same shape that does.
Size fitWindowSize(const Size& preferred, const Size& desktop);

class SdlWindow {
public:
    // Null, with a log line, when there is no display or SDL cannot open a window.
    static std::unique_ptr<SdlWindow> open(const std::string& title, Size designSize = Size(720.f, 1280.f));
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& getRenderer() { return *renderer_; }
    // In the units of mouse coordinates.
    Size getSize() const;
    Uint32 getId() const { return SDL_GetWindowID(window_); }

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* sdlRenderer, Size designSize);

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
