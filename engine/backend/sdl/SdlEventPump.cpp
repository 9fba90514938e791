#include "engine/backend/sdl/SdlEventPump.h"

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/director/Application.h"

namespace engine {

SdlEventPump::SdlEventPump(SdlWindow& window, Application& application, Size designSize)
    : window_(window), application_(application), input_(designSize) {}

void SdlEventPump::pump(EventDispatcher& dispatcher) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, dispatcher);
}

void SdlEventPump::waitAndPump(int milliseconds, EventDispatcher& dispatcher) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, milliseconds)) handle(event, dispatcher);
    pump(dispatcher);
}

void SdlEventPump::handle(const SDL_Event& event, EventDispatcher& dispatcher) {
    if (event.type == SDL_QUIT) {
        quitRequested_ = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.getId()) {
        bool wasInBackground = isInBackground();
        handleWindowEvent(event.window);
        if (!wasInBackground && isInBackground()) {
            input_.cancelTouch(dispatcher);
            application_.applicationDidEnterBackground();
        } else if (wasInBackground && !isInBackground()) {
            application_.applicationWillEnterForeground();
        }
    }
    input_.handle(event, window_.getSize(), dispatcher);
}

void SdlEventPump::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_CLOSE: quitRequested_ = true; break;
        default: break;
    }
}

}  // namespace engine
