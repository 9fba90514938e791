#pragma once
// The fixture of the main menu tests: the popup fixture's assets and input, a settable game
// clock, and the main menu layer on the running scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTestSupport.h"
#include "core/GameClock.h"
#include "menus/MainScene.h"

namespace game_testing {

class MainMenuFixture : public PopupTestFixture {
protected:
    static constexpr int64_t kNow = 1'700'000'000;

    void SetUp() override {
        PopupTestFixture::SetUp();
        GameClock::SetSource([this] { return now_; });
        // A box taken just now: not ready until the waiting time has passed.
        MainManager::GetInstance()->GetUser()->lastAccessEventTime = kNow;
    }
    void TearDown() override {
        menu_ = nullptr;
        GameClock::UseSystemClock();
        PopupTestFixture::TearDown();
    }

    std::vector<const char*> Sheets() const override {
        return {"pList/1_main.plist", "pList/2_slide_menu.plist", "pList/4_shop.plist", "pList/7_pop.plist"};
    }

    // Replaces the running scene with a new main menu and lets a frame pass.
    MainScene* OpenMenu() {
        engine::RefPtr<engine::Scene> scene = MainScene::createScene();
        engine::Director::getInstance()->replaceScene(scene.get());
        menu_ = dynamic_cast<MainScene*>(scene->getChildren().front().get());
        RunFrames(1);
        return menu_;
    }
    MainScene* Menu() const { return menu_; }
    engine::Node* MenuScene() const { return menu_->getParent(); }

    // The front-most popup over the menu when it is a T, else null.
    template <typename T>
    T* FrontPopup() const {
        const auto& children = MenuScene()->getChildren();
        return children.size() > 1 ? dynamic_cast<T*>(children.back().get()) : nullptr;
    }
    size_t PopupCount() const { return MenuScene()->getChildrenCount() - 1; }

    void SetNow(int64_t now) { now_ = now; }
    void AdvanceSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    std::vector<int> SentIdsSince(size_t first) {
        std::vector<int> ids = Host().SentIds();
        return std::vector<int>(ids.begin() + static_cast<long>(std::min(first, ids.size())), ids.end());
    }

private:
    MainScene* menu_ = nullptr;
    int64_t now_ = kNow;
};

}  // namespace game_testing
