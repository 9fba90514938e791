#pragma once
// Whether the window is in the background, from SDL's window events, as a phone's app switcher
// would see it: minimised, hidden or unfocused is the background; shown and focused again is the
// foreground. Each event says whether it crossed between the two.

#include <SDL2/SDL.h>

namespace engine {

class WindowLifecycle {
public:
    enum class Change { NONE, ENTERED_BACKGROUND, ENTERED_FOREGROUND };

    // `event` is an SDL_WindowEventID.
    Change onWindowEvent(Uint8 event);
    bool isInBackground() const { return minimised_ || !focused_; }

private:
    bool minimised_ = false;
    bool focused_ = true;
};

}  // namespace engine
