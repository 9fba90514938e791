/*
 * Opens the game's window with an SDL renderer on it, and remembers where the window belongs
 * across full screen and restarts. Opening checks for a display, starts SDL's video subsystem,
 * picks a placement and creates window and renderer; a failure at any step undoes the earlier ones
 * and returns null. Placements hold the corner of the window's frame, so reading one subtracts the
 * border sizes and leaving full screen adds them back.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {
namespace {

const Size kPreferredWindowSize(405.f, 720.f);
constexpr float kDesktopShare = 0.9f;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

Size usableDesktopSize() {
    SDL_Rect bounds{0, 0, 0, 0};
    // If the bounds are unknown, the preferred size stands in for the desktop. fitWindowSize still
    // takes its 0.9 share of it, which gives a window of 364 x 648.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return kPreferredWindowSize;
    return Size(float(bounds.w), float(bounds.h));
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        Log::warning("window", "no hardware renderer (%s); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

// Touching a display with a single pixel is enough. Displays are listed by the video subsystem, so
// it must be running already.
bool overlapsADisplay(const WindowPlacement& placement) {
    SDL_Rect window{placement.x, placement.y, placement.width, placement.height};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_HasIntersection(&window, &bounds)) return true;
    }
    return false;
}

WindowPlacement startPlacement(const std::optional<WindowPlacement>& remembered) {
    if (remembered && remembered->width > 0 && remembered->height > 0 && overlapsADisplay(*remembered))
        return *remembered;
    // A remembered size of zero or less also ends up here, not just a place outside the displays.
    if (remembered) Log::debug("window", "the remembered window place is off every display; centring the window");
    Size size = fitWindowSize(kPreferredWindowSize, usableDesktopSize());
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width), int(size.height)};
}

}  // namespace

bool hasDisplay() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"); }

// Scales both sides by one factor, which keeps the shape, and never enlarges. On a 1366 x 700
// desktop the height decides: 700 * 0.9 / 720 = 0.875, so 405 x 720 becomes 354 x 630 after
// rounding down. The lower limit of 1 keeps a tiny desktop from giving a window without area.
Size fitWindowSize(const Size& preferred, const Size& desktop) {
    float scale = std::min(
        {1.f, desktop.width * kDesktopShare / preferred.width, desktop.height * kDesktopShare / preferred.height});
    return Size(std::max(std::floor(preferred.width * scale), 1.f),
                std::max(std::floor(preferred.height * scale), 1.f));
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, std::optional<WindowPlacement> placement,
                                           Size designSize) {
    if (!hasDisplay()) {
        Log::warning("window", "no display");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::warning("window", "no display: %s", SDL_GetError());
        return nullptr;
    }
    WindowPlacement start = startPlacement(placement);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), start.x, start.y, start.width, start.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? createRenderer(window) : nullptr;
    if (!renderer) {
        // Logged before the cleanup, whose own SDL calls could replace the error text.
        Log::warning("window", "cannot open a window: %s", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, designSize));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* sdlRenderer, Size designSize)
    : window_(window),
      sdlRenderer_(sdlRenderer),
      renderer_(std::make_unique<SdlRenderer>(sdlRenderer, designSize)),
      designSize_(designSize) {
    // Any window shape shows the whole design area between black bars, and mouse positions
    // come in design units.
    SDL_RenderSetLogicalSize(sdlRenderer_, int(designSize_.width), int(designSize_.height));
    // From here on a texture drawn in this window has its pixels only in this renderer's upload.
    // Another renderer that draws it for the first time afterwards finds none to upload and gets a
    // null texture.
    renderer_->setReleasesPixelsAfterUpload(true);
}

// Runs in the reverse order of opening, and the last call balances the SDL_InitSubSystem made in
// open.
SdlWindow::~SdlWindow() {
    renderer_.reset();  // its textures belong to the SDL renderer
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL maps mouse positions into the renderer's logical size, so they arrive in design units.
Size SdlWindow::getSize() const { return designSize_; }

// The desktop flag includes the bit of ordinary full screen, so a nonzero result covers both
// kinds.
bool SdlWindow::isFullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

// A window manager places a new window's frame where SDL asks, but SDL reports the inside's
// position: the frame's corner is what comes back to the same place at the next start.
WindowPlacement SdlWindow::getPlacement() const {
    // In full screen SDL would report the screen-filling window, so the placement saved on
    // entering is returned instead.
    if (isFullScreen()) return windowed_;
    WindowPlacement placement;
    SDL_GetWindowPosition(window_, &placement.x, &placement.y);
    SDL_GetWindowSize(window_, &placement.width, &placement.height);
    int top = 0, left = 0;
    // With a left border of 2 and a top border of 30, an inside at (102, 130) gives the corner
    // (100, 100). When SDL cannot tell the borders, the inside's position is used as it is.
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        placement.x -= left;
        placement.y -= top;
    }
    return placement;
}

// Leaving full screen puts the window back explicitly: without a window manager SDL would
// leave it at the desktop's size.
void SdlWindow::toggleFullScreen() {
    bool entering = !isFullScreen();
    // This must happen before the switch, while the window still has its own place and size.
    if (entering) windowed_ = getPlacement();
    if (SDL_SetWindowFullscreen(window_, entering ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning("window", "cannot switch full screen: %s", SDL_GetError());
        return;
    }
    if (entering) return;
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) top = left = 0;
    // Here SDL expects the inside's position, so the borders that getPlacement took off are added
    // again: (100, 100) goes back to (102, 130).
    SDL_SetWindowPosition(window_, windowed_.x + left, windowed_.y + top);
}

}  // namespace engine
