// SDL's events, built by hand (no display needed), turned into the engine's touches and keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Both axes scale by 16/9 from this window to the 720 x 1280 design area, and y is flipped: pixel
// (81, 540) becomes (144, (720 - 540) * 16/9) = (144, 320).
const Size kWindow(405.f, 720.f);

// The defaults describe a left click from an ordinary mouse. The event starts zeroed, so fields a
// test does not set have a known value.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels as for the
// mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A nonzero repeat marks a key-down that comes from holding the key.
SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event focusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

// Feeds hand-built events to SdlInput and logs what reaches two listeners on a running scene as
// short strings. Tests compare the whole log, so an extra, missing or misplaced event fails them.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        scene_ = Scene::create();
        auto touches = EventListenerTouchOneByOne::create();
        // The began callback has to return a bool, which is why record returns true: the listener
        // accepts the touch.
        touches->onTouchBegan = [this](Touch* t, Event*) { return record("began", t); };
        touches->onTouchMoved = [this](Touch* t, Event*) { record("moved", t); };
        touches->onTouchEnded = [this](Touch* t, Event*) { record("ended", t); };
        touches->onTouchCancelled = [this](Touch* t, Event*) { record("cancelled", t); };
        auto keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k, Event*) { received_.push_back("pressed " + std::to_string(int(k))); };
        keys->onKeyReleased = [this](KeyCode k, Event*) { received_.push_back("released " + std::to_string(int(k))); };
        dispatcher()->addEventListenerWithSceneGraphPriority(touches, scene_);
        dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene_);
        Director::getInstance()->runWithScene(scene_);
    }
    // The listeners capture this fixture while the director is shared between tests, so it is
    // reset before the fixture goes away.
    void TearDown() override { Director::reset(); }

    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    // Rounds to whole units because the scaling is done in floats; a plain cast would turn
    // 143.9999 into 143.
    bool record(const std::string& what, Touch* touch) {
        received_.push_back(what + " " + std::to_string(int(std::lround(touch->getLocation().x))) + "," +
                            std::to_string(int(std::lround(touch->getLocation().y))));
        return true;
    }
    void feed(const SDL_Event& event) { input_.handle(event, kWindow, *dispatcher()); }

    RefPtr<Scene> scene_;
    SdlInput input_;
    std::vector<std::string> received_;
};

TEST_F(SdlInputTest, TheLeftMouseButtonIsOneTouchInDesignCoordinates) {
    feed(mouseMotion(10, 10));  // hovering is no touch
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
    feed(mouseMotion(405, 720));
    // The touch ends where the button is released, not at the last motion. The motion after it
    // adds nothing, as no touch is left.
    feed(mouseButton(SDL_MOUSEBUTTONUP, 81, 540));
    feed(mouseMotion(200, 200));
    EXPECT_EQ(received_, (std::vector<std::string>{"began 0,1280", "moved 720,0", "ended 144,320"}));
}

TEST_F(SdlInputTest, OtherButtonsAndTouchScreenMiceAreIgnored) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT));
    // SDL also reports touch-screen contact as mouse events under this id; accepting them would
    // count one contact twice.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(received_.empty());
    EXPECT_FALSE(input_.isTouching());
}

// Finger 7 owns the touch until it lifts, so neither the motion nor the release of finger 8 shows
// in the log. Its move to (0.25, 0.75) gives x 0.25 * 720 = 180 and y (1 - 0.75) * 1280 = 320.
TEST_F(SdlInputTest, TheFirstFingerIsTheTouchAndOthersAreIgnored) {
    feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    feed(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    feed(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    feed(finger(SDL_FINGERMOTION, 7, 0.25f, 0.75f));
    feed(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    feed(finger(SDL_FINGERUP, 7, 0.25f, 0.75f));
    EXPECT_EQ(received_, (std::vector<std::string>{"began 360,640", "moved 180,320", "ended 180,320"}));
}

// The cancel carries the touch's last position, since a focus event has none, and the later button
// release finds nothing to end.
TEST_F(SdlInputTest, LosingTheFocusCancelsTheTouch) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 81, 144));
    feed(focusLost());
    feed(mouseButton(SDL_MOUSEBUTTONUP, 81, 144));
    EXPECT_EQ(received_, (std::vector<std::string>{"began 144,1024", "cancelled 144,1024"}));
}

SDL_Event focusGained() {
    SDL_Event e = focusLost();
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    return e;
}

// A window manager may deliver the focusing click before or after the focus itself: before, the
// click only focuses; after, it presses what is under it. It never becomes a drag elsewhere.
TEST_F(SdlInputTest, AClickThatFocusesTheWindowTouchesNothingElse) {
    // First order: the press comes while the window is unfocused and is dropped, so the motion and
    // release that follow the focus have no touch to act on.
    feed(focusLost());
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 81, 144));
    feed(focusGained());
    feed(mouseMotion(200, 600));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 200, 600));
    EXPECT_TRUE(received_.empty());
    EXPECT_FALSE(input_.isTouching());

    // Second order: focus comes first, so the press counts. The log was still empty, so the final
    // list holds this click alone.
    feed(focusLost());
    feed(focusGained());
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 81, 144));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 81, 144));
    EXPECT_EQ(received_, (std::vector<std::string>{"began 144,1024", "ended 144,1024"}));
}

TEST_F(SdlInputTest, KeysArePressedAndReleasedOnceWhileHeld) {
    feed(key(SDL_KEYDOWN, SDLK_ESCAPE));
    feed(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    feed(key(SDL_KEYUP, SDLK_ESCAPE));
    feed(key(SDL_KEYDOWN, SDLK_F5));
    // The expected number is taken from the enum, so renumbering the keys does not break the test.
    // F5 was fed as well but leaves no entry.
    std::string back = std::to_string(int(KeyCode::BACK));
    EXPECT_EQ(received_, (std::vector<std::string>{"pressed " + back, "released " + back}));
}

// Several SDL keys may share one engine key, and an unmapped one gives NONE. Both ends of the
// digits are checked because SDL numbers keypad 0 after keypad 9, while the main row's 0 comes
// before 1; one offset cannot serve both.
TEST(SdlKeyMapping, DesktopKeysMapToTheEngineKeys) {
    EXPECT_EQ(keyCodeForSdlKey(SDLK_ESCAPE), KeyCode::BACK);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_BACKSPACE), KeyCode::BACK);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_LEFT), KeyCode::LEFT_ARROW);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_RIGHT), KeyCode::RIGHT_ARROW);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_UP), KeyCode::UP_ARROW);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_DOWN), KeyCode::DOWN_ARROW);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_0), KeyCode::DIGIT_0);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_1), KeyCode::DIGIT_1);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_9), KeyCode::DIGIT_9);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_KP_9), KeyCode::DIGIT_9);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_KP_0), KeyCode::DIGIT_0);
    EXPECT_EQ(keyCodeForSdlKey(SDLK_a), KeyCode::NONE);
}

}  // namespace
}  // namespace engine
