#pragma once
// Drains SDL's event queue for the window: input goes to the event dispatcher, moves between
// background and foreground (see WindowLifecycle) go to the application's hooks, and closing the
// window asks to quit. F3, F10 and F11 are the window's own keys: their presses are kept for the
// frame loop rather than given to the game.

#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/WindowLifecycle.h"

namespace engine {

class Application;
class EventDispatcher;
class SdlWindow;

class SdlEventPump {
public:
    SdlEventPump(SdlWindow& window, Application& application, Size designSize = Size(720.f, 1280.f));

    // Handles every queued event.
    void pump(EventDispatcher& dispatcher);
    // Waits up to `milliseconds` for a first event, then handles all queued ones.
    void waitAndPump(int milliseconds, EventDispatcher& dispatcher);

    bool isQuitRequested() const { return quitRequested_; }
    bool isInBackground() const { return lifecycle_.isInBackground(); }
    // The window keys pressed since the last call, in order.
    std::vector<SDL_Keycode> takeWindowKeys();

private:
    void handle(const SDL_Event& event, EventDispatcher& dispatcher);
    void handleWindowEvent(const SDL_WindowEvent& event, EventDispatcher& dispatcher);

    SdlWindow& window_;
    Application& application_;
    SdlInput input_;
    WindowLifecycle lifecycle_;
    bool quitRequested_ = false;
    std::vector<SDL_Keycode> windowKeys_;
};

}  // namespace engine
