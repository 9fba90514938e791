#pragma once
// Whether the window is in the background, from SDL's window events, as a phone's app switcher
// would see it: minimised or hidden is the background; restored or shown again is the
// foreground. Focus alone changes nothing: a window beside another on a desktop keeps playing
// (two games on one desktop can pair and play). Each event says whether it crossed.

#include <SDL2/SDL.h>

namespace engine {

class WindowLifecycle {
public:
    enum class Change { NONE, ENTERED_BACKGROUND, ENTERED_FOREGROUND };

    // `event` is an SDL_WindowEventID.
    Change onWindowEvent(Uint8 event);
    bool isInBackground() const { return minimised_; }

private:
    bool minimised_ = false;
};

}  // namespace engine
