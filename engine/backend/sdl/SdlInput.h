#pragma once
// Turns SDL's input events into the engine's: the left mouse button, or the first finger on a
// touch screen, is the single touch (began / moved / ended, in design coordinates through the
// exact-fit mapping); Escape and Backspace are the back key; arrows, digits, Enter and Space
// map to their key codes. Key repeats are dropped: a held key is one press and one release.
// A mouse press that reaches the window while it does not have the focus only focuses it: that
// press, its moves and its release touch nothing.

#include <SDL2/SDL.h>

#include "engine/base/Geometry.h"
#include "engine/events/EventListener.h"

namespace engine {

class EventDispatcher;

// KeyCode::NONE for keys the engine does not know.
KeyCode keyCodeForSdlKey(SDL_Keycode key);

class SdlInput {
public:
    explicit SdlInput(Size designSize = Size(720.f, 1280.f)) : designSize_(designSize) {}

    // `windowSize` is the window's size in the units of mouse coordinates.
    void handle(const SDL_Event& event, const Size& windowSize, EventDispatcher& dispatcher);
    // Ends a touch in progress as cancelled (the window lost the focus, or the app goes away).
    void cancelTouch(EventDispatcher& dispatcher);
    bool isTouching() const { return source_ != Source::NONE; }

private:
    enum class Source { NONE, MOUSE, FINGER };
    static constexpr int kTouchId = 0;

    void handleMouse(const SDL_Event& event, const Size& windowSize, EventDispatcher& dispatcher);
    void handleFinger(const SDL_Event& event, const Size& windowSize, EventDispatcher& dispatcher);
    void handleKey(const SDL_Event& event, EventDispatcher& dispatcher);
    Vec2 toDesign(const Vec2& windowPoint, const Size& windowSize) const;

    Size designSize_;
    Source source_ = Source::NONE;
    SDL_FingerID finger_ = 0;
    Vec2 lastLocation_;
    bool focused_ = true;
    bool focusingClick_ = false;  // a press that arrived unfocused is held until its release
};

}  // namespace engine
