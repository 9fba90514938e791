// The real window on an X display (tandrelle_window.sh runs these under Xvfb; without a display
// they are skipped): whatever its shape, a click lands on the design point drawn under it, and
// full screen on and off brings back the same place, size and mapping.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr int kSide = 800;  // a square window: the 450 x 800 picture between 175-pixel bars

class WindowOnDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!hasDisplay()) GTEST_SKIP() << "no display";
        Log::setEcho(false);
        Director::reset();
        window_ = SdlWindow::open("window test", WindowPlacement{40, 30, kSide, kSide});
        ASSERT_NE(window_, nullptr);
        scene_ = Scene::create();
        auto touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](Touch* touch, Event*) {
            began_ = touch->getLocation();
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene_);
        Director::getInstance()->runWithScene(scene_);
        ASSERT_TRUE(pumpUntil([this] { return insideSize() == Size(kSide, kSide); }));
    }
    void TearDown() override {
        window_.reset();
        Director::reset();
    }

    Size insideSize() const {
        WindowPlacement placement = window_->getPlacement();
        return Size(float(placement.width), float(placement.height));
    }

    // Handles window events as the frame loop does until `done` holds (5 s at most).
    bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                input_.handle(event, window_->getSize(), *Director::getInstance()->getEventDispatcher());
            if (done()) return true;
            SDL_Delay(10);
        }
        return false;
    }

    // A left click at a window pixel, through SDL's queue as a real one arrives; the design
    // point the touch began at.
    Vec2 clickAt(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = window_->getId();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
        }
        began_ = Vec2(-1.f, -1.f);
        pumpUntil([this] { return began_.x >= 0.f; });
        return began_;
    }

    void expectLetterboxedClicks() {
        struct Case {
            int x, y;
            Vec2 design;
        };
        const Case cases[] = {
            {400, 400, {360.f, 640.f}},  // the middle
            {175, 0, {0.f, 1280.f}},     // the picture's top-left corner
            {625, 800, {720.f, 0.f}},    // its bottom-right corner
            {400, 200, {360.f, 960.f}},
        };
        for (const Case& c : cases) {
            Vec2 at = clickAt(c.x, c.y);
            EXPECT_NEAR(at.x, c.design.x, 2.f) << c.x << ", " << c.y;
            EXPECT_NEAR(at.y, c.design.y, 2.f) << c.x << ", " << c.y;
        }
    }

    std::unique_ptr<SdlWindow> window_;
    RefPtr<Scene> scene_;
    SdlInput input_;
    Vec2 began_;
};

TEST_F(WindowOnDisplayTest, ASquareWindowMapsClicksIntoTheLetterboxedPicture) { expectLetterboxedClicks(); }

TEST_F(WindowOnDisplayTest, FullScreenOnAndOffRestoresThePlaceSizeAndMapping) {
    const WindowPlacement before = window_->getPlacement();
    window_->toggleFullScreen();
    ASSERT_TRUE(pumpUntil([this] {
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(window_->getId()), &width, &height);
        return window_->isFullScreen() && width != kSide;
    }));
    window_->toggleFullScreen();
    ASSERT_TRUE(pumpUntil([&] { return !window_->isFullScreen() && window_->getPlacement() == before; }))
        << window_->getPlacement().x << " " << window_->getPlacement().y << " " << window_->getPlacement().width
        << " " << window_->getPlacement().height;
    expectLetterboxedClicks();
}

}  // namespace
}  // namespace engine
