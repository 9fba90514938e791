#pragma once
// Shared set-up of the item and popup-flow tests: the play scene running over small fixture maps,
// with the generated animations, sounds and texts behind them (so effects take their real time),
// a player's purse, shots fired through the board's touch listener, frames driven by time and
// the popups found on the running scene.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "bridge/HostRequestId.h"
#include "core/GlobalTextList.h"
#include "engine/events/TouchInjector.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace game_testing {

class PlayFlowFixture : public GameSceneFixture {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        GameSceneFixture::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({AssetDir(), TANDRELLE_DEFAULT_ASSETS_DIR});
        TextManager::GetInstance()->ReadTextData("en");
        WriteHardBlockList({{}});  // no hard blocks in layout 0
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }
    static void RunFor(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // Frames until `done` holds; false when it still does not after `maxSeconds`.
    static bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.f); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // The scene of a mode and stage, run until its start countdown is over and it takes a shot.
    GameScene& StartGame(GameMode mode, int number) {
        RunScene(mode, number);
        EXPECT_TRUE(
            RunUntil([this] { return Scene().GetPhaseState().Started() && Scene().GetPhaseState().Ready(); }, 5.f))
            << "the game did not start";
        return Scene();
    }

    // A finger dragged from above the launcher to `target` and lifted there: the shot's volley.
    void Shoot(const engine::Vec2& target) {
        engine::TouchInjector finger;
        finger.press(target);
        Frames(1);
        finger.release(target);
        Frames(1);
        EXPECT_TRUE(Scene().GetShotState().PlayActive()) << "the shot did not start";
    }

    static MainManager* Main() { return MainManager::GetInstance(); }
    static void SetPurse(int rubies, const std::vector<int>& items) {
        UserInfo* user = Main()->GetUser();
        user->gold = rubies;
        user->itemList.assign(items.begin(), items.end());
    }

    // The code of the block whose origin is the cell, 0 without one.
    int32_t CodeAt(int x, int y) {
        const BlockStatus* status = StatusAt(x, y);
        return status ? BlockCode(status->kind, status->hp) : 0;
    }
    BoardCodes BoardNow() {
        BoardCodes codes{};
        for (int c = 0; c < kBoardColumns; ++c)
            for (int r = 0; r < kBoardRows; ++r) codes[c][r] = CodeAt(c, r);
        return codes;
    }

    // The first layer of type T over the play scene, on the running scene; null without one.
    template <typename T>
    static T* FindPopup() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running) return nullptr;
        for (const auto& child : running->getChildren())
            if (auto* popup = dynamic_cast<T*>(child.get())) return popup;
        return nullptr;
    }

    // The play scene layer of the running scene (after a scene change: the new one).
    static GameScene* RunningGame() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running) return nullptr;
        for (const auto& child : running->getChildren())
            if (auto* game = dynamic_cast<GameScene*>(child.get())) return game;
        return nullptr;
    }

    // Whether a label under `root` shows exactly `text`.
    static bool ShowsText(const engine::Node* root, const std::string& text) {
        if (auto* label = dynamic_cast<const engine::Label*>(root); label && label->getString() == text) return true;
        for (const auto& child : root->getChildren())
            if (ShowsText(child.get(), text)) return true;
        return false;
    }

    int ToastsOf(GlobalTextList text) {
        const std::string wanted = TextManager::GetInstance()->GetText(text);
        int count = 0;
        for (const SentMessage& message : Host().Sent())
            if (message.id == kRequestToastMessage && message.text == wanted) ++count;
        return count;
    }

    bool IsPaused() const {
        return scene_->GetPauseState().Holds();
    }
};

}  // namespace game_testing
