/*
 * Routes each SDL event to the quit flag, the application's background hooks, the list of window
 * keys or SdlInput. A window event can take two of these paths, since SdlInput follows the focus
 * as well. Callers pump first and then read the flag and the keys; nothing here clears the flag
 * once it is set.
 */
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
    // After a timeout there is no event to handle, and the pump below simply finds what has queued
    // up since.
    if (SDL_WaitEventTimeout(&event, milliseconds)) handle(event, dispatcher);
    pump(dispatcher);
}

void SdlEventPump::handle(const SDL_Event& event, EventDispatcher& dispatcher) {
    if (event.type == SDL_QUIT) {
        quitRequested_ = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.getId())
        handleWindowEvent(event.window, dispatcher);
    const SDL_Keycode key = event.key.keysym.sym;
    if (event.type == SDL_KEYDOWN && (key == SDLK_F3 || key == SDLK_F10 || key == SDLK_F11)) {
        // Holding F11 stores one entry, as its repeats are swallowed. The release goes on to
        // SdlInput, which has no key code for it.
        if (!event.key.repeat) windowKeys_.push_back(event.key.keysym.sym);
        return;
    }
    input_.handle(event, window_.getSize(), dispatcher);
}

std::vector<SDL_Keycode> SdlEventPump::takeWindowKeys() {
    std::vector<SDL_Keycode> keys;
    keys.swap(windowKeys_);
    return keys;
}

void SdlEventPump::handleWindowEvent(const SDL_WindowEvent& event, EventDispatcher& dispatcher) {
    if (event.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
    switch (lifecycle_.onWindowEvent(event.event)) {
        case WindowLifecycle::Change::ENTERED_BACKGROUND:
            // Cancelling comes first so that listeners see their touch end before the background
            // hook runs.
            input_.cancelTouch(dispatcher);
            application_.applicationDidEnterBackground();
            break;
        case WindowLifecycle::Change::ENTERED_FOREGROUND:
            application_.applicationWillEnterForeground();
            break;
        case WindowLifecycle::Change::NONE:
            break;
    }
}

}  // namespace engine
