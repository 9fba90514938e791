/*
 * Reduces mouse, finger and key events to one touch and a stream of key presses and releases. The
 * touch is a small state machine: source_ names the device that owns it, a press is accepted only
 * while there is no owner, and moves and releases count only when they come from that owner.
 * Positions pass through toDesign before they are dispatched, and the last one is kept because a
 * cancellation arrives without a position of its own.
 */
#include "engine/backend/sdl/SdlInput.h"

#include "engine/backend/sdl/ExactFit.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

KeyCode keyCodeForSdlKey(SDL_Keycode key) {
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(int(KeyCode::DIGIT_0) + (key - SDLK_0));
    // The keypad has its own range because SDL numbers it 1 to 9 and puts 0 after 9, hence the
    // separate case for SDLK_KP_0 below. Keypad 3 is 2 past SDLK_KP_1 and so gives DIGIT_1 + 2.
    // Both ranges need the engine's digit codes to be consecutive.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<KeyCode>(int(KeyCode::DIGIT_1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return KeyCode::BACK;
        case SDLK_LEFT:
            return KeyCode::LEFT_ARROW;
        case SDLK_RIGHT:
            return KeyCode::RIGHT_ARROW;
        case SDLK_UP:
            return KeyCode::UP_ARROW;
        case SDLK_DOWN:
            return KeyCode::DOWN_ARROW;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::ENTER;
        case SDLK_SPACE:
            return KeyCode::SPACE;
        case SDLK_KP_0:
            return KeyCode::DIGIT_0;
        default:
            return KeyCode::NONE;
    }
}

void SdlInput::handle(const SDL_Event& event, const Size& windowSize, EventDispatcher& dispatcher) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event, windowSize, dispatcher);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            handleFinger(event, windowSize, dispatcher);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event, dispatcher);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                focused_ = false;
                cancelTouch(dispatcher);
            }
            break;
        default:
            break;
    }
}

void SdlInput::cancelTouch(EventDispatcher& dispatcher) {
    if (source_ == Source::NONE) return;
    // The owner is cleared before dispatching, so a listener that causes another cancel finds
    // nothing to do. Later moves and the eventual release of the same press are then ignored, and
    // listeners get no ended after a cancelled.
    source_ = Source::NONE;
    dispatcher.dispatchTouchCancelled(kTouchId, lastLocation_);
}

Vec2 SdlInput::toDesign(const Vec2& windowPoint, const Size& windowSize) const {
    return ExactFit(designSize_, windowSize).outputToDesign(windowPoint);
}

void SdlInput::handleMouse(const SDL_Event& event, const Size& windowSize, EventDispatcher& dispatcher) {
    // SDL also reports fingers as mouse events; those arrive as finger events already.
    bool fromTouchScreen = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                         : event.button.which == SDL_TOUCH_MOUSEID;
    if (fromTouchScreen) return;
    if (event.type == SDL_MOUSEMOTION) {
        // Moves without a held left button, and moves during a finger's touch, go nowhere.
        if (source_ != Source::MOUSE) return;
        lastLocation_ = toDesign(Vec2(float(event.motion.x), float(event.motion.y)), windowSize);
        dispatcher.dispatchTouchMoved(kTouchId, lastLocation_);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    // Only a press that could have started a touch is held back as a focusing click.
    if (event.type == SDL_MOUSEBUTTONDOWN && !focused_ && source_ == Source::NONE) {
        focusingClick_ = true;
        return;
    }
    if (focusingClick_) {
        // Left button events are swallowed up to and including the release, even if the focus has
        // arrived in between. Moves need no check here, since source_ was never set to MOUSE.
        focusingClick_ = event.type != SDL_MOUSEBUTTONUP;
        return;
    }
    Vec2 location = toDesign(Vec2(float(event.button.x), float(event.button.y)), windowSize);
    if (event.type == SDL_MOUSEBUTTONDOWN && source_ == Source::NONE) {
        source_ = Source::MOUSE;
        lastLocation_ = location;
        dispatcher.dispatchTouchBegan(kTouchId, location);
    } else if (event.type == SDL_MOUSEBUTTONUP && source_ == Source::MOUSE) {
        source_ = Source::NONE;
        dispatcher.dispatchTouchEnded(kTouchId, location);
    }
}

void SdlInput::handleFinger(const SDL_Event& event, const Size& windowSize, EventDispatcher& dispatcher) {
    // In a 720 x 1280 window a finger at (0.5, 0.25) is at window point (360, 320), which toDesign
    // then maps like a mouse position.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Finger positions are fractions of the window.
    Vec2 location = toDesign(Vec2(finger.x * windowSize.width, finger.y * windowSize.height), windowSize);
    if (event.type == SDL_FINGERDOWN) {
        // A second finger, or a finger put down during a mouse drag, is ignored for as long as the
        // current touch lasts.
        if (source_ != Source::NONE) return;
        source_ = Source::FINGER;
        finger_ = finger.fingerId;
        lastLocation_ = location;
        dispatcher.dispatchTouchBegan(kTouchId, location);
        return;
    }
    // Lifting another finger must not end the touch, so the id has to match the finger that began
    // it.
    if (source_ != Source::FINGER || finger.fingerId != finger_) return;
    lastLocation_ = location;
    if (event.type == SDL_FINGERMOTION) {
        dispatcher.dispatchTouchMoved(kTouchId, location);
    } else {
        source_ = Source::NONE;
        dispatcher.dispatchTouchEnded(kTouchId, location);
    }
}

void SdlInput::handleKey(const SDL_Event& event, EventDispatcher& dispatcher) {
    if (event.key.repeat) return;
    KeyCode key = keyCodeForSdlKey(event.key.keysym.sym);
    if (key == KeyCode::NONE) return;
    if (event.type == SDL_KEYDOWN)
        dispatcher.dispatchKeyPressed(key);
    else
        dispatcher.dispatchKeyReleased(key);
}

}  // namespace engine
