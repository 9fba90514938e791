#pragma once
// Drains SDL's event queue for the window: input goes to the event dispatcher; the window's life
// goes to the application's hooks, as a phone's app switcher would: minimised, hidden or
// unfocused is the background, shown and focused again is the foreground. Closing the window
// asks to quit.

#include "engine/backend/sdl/SdlInput.h"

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
    bool isInBackground() const { return minimised_ || !focused_; }

private:
    void handle(const SDL_Event& event, EventDispatcher& dispatcher);
    void handleWindowEvent(const SDL_WindowEvent& event);

    SdlWindow& window_;
    Application& application_;
    SdlInput input_;
    bool quitRequested_ = false;
    bool minimised_ = false;
    bool focused_ = true;
};

}  // namespace engine
