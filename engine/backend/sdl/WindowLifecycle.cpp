/*
 * Keeps one flag from SDL's window events and reports a change only when an event flips it.
 */
#include "engine/backend/sdl/WindowLifecycle.h"

namespace engine {

WindowLifecycle::Change WindowLifecycle::onWindowEvent(Uint8 event) {
    bool wasInBackground = isInBackground();
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        default:
            break;
    }
    // A HIDDEN after a MINIMIZED leaves the flag true, so the second event gives NONE.
    if (wasInBackground == isInBackground()) return Change::NONE;
    return isInBackground() ? Change::ENTERED_BACKGROUND : Change::ENTERED_FOREGROUND;
}

}  // namespace engine
