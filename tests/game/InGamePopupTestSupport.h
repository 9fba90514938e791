#pragma once
// Shared set-up of the in-game popup tests: the generated asset tree with the popups' sprite
// sheets loaded, a running scene to attach a popup to, frame stepping, taps on a popup's pieces,
// the back key, the effects heard, and a software-rendered picture of the screen.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchInjector.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace game_testing {

constexpr float kFrameTime = 1.f / 60.f;
constexpr int kEnglishLanguageIndex = 1;

class InGamePopupTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({TANDRELLE_DEFAULT_ASSETS_DIR});
        for (const char* sheet : {"pList/block.plist", "pList/flag.plist", "pList/1_main.plist", "pList/3_ingame.plist",
                                  "pList/5_result.plist", "pList/6_help.plist", "pList/7_pop.plist"})
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
        UseLanguage(kEnglishLanguageIndex);
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_.get());
        Step();
    }

    static void UseLanguage(int index) {
        MainManager::GetInstance()->languageIndex = index;
        TextManager::GetInstance()->ReadTextData(MetaInfo::GetInstance()->languageCodes[index]);
    }

    engine::Scene* Scene() const { return scene_.get(); }

    // Adds the popup over the scene and lets one frame pass, so its menus start listening.
    template <typename Popup>
    Popup* Attach(const engine::RefPtr<Popup>& popup) {
        scene_->addChild(popup.get());
        Step();
        return popup.get();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(kFrameTime);
    }
    static void RunFor(float seconds) { Step(static_cast<int>(seconds / kFrameTime + 0.5f)); }

    // A finger tap on the centre of `node`, then one frame.
    static void Tap(const engine::Node* node) {
        engine::TouchInjector finger;
        finger.tap(node->convertToWorldSpaceAR(engine::Vec2::ZERO));
        Step();
    }

    // The back key pressed and released, then one frame for the popup's one-shot action.
    static void PressBack() {
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        events->dispatchKeyPressed(engine::KeyCode::BACK);
        events->dispatchKeyReleased(engine::KeyCode::BACK);
        Step();
    }

    // The effects started so far, by their short names ("05"), in order.
    std::vector<std::string> EffectsHeard() const {
        const std::string folder = "/eff/";
        std::vector<std::string> names;
        for (const auto& call : AudioRecorder()->callsOf(engine::RecordingAudioBackend::CallType::PLAY)) {
            const size_t start = call.path.rfind(folder);
            if (start == std::string::npos) continue;
            const size_t nameStart = start + folder.size();
            names.push_back(call.path.substr(nameStart, call.path.rfind('.') - nameStart));
        }
        return names;
    }
    void ForgetEffects() const { AudioRecorder()->clear(); }

    // The running scene drawn by the software renderer.
    engine::Image Render() const {
        engine::SoftwareRenderer renderer;
        renderer.beginFrame(engine::Color4B(60, 120, 200, 255));
        engine::renderTree(renderer, scene_.get());
        renderer.endFrame();
        return renderer.getImage();
    }

    // Writes the picture as a PNG into the test's data folder, or into the folder named by
    // TANDRELLE_POPUP_SCREENSHOTS when that is set (to look at the pictures). Returns the path.
    std::string SavePng(const engine::Image& image, const std::string& name) const {
        const char* keep = std::getenv("TANDRELLE_POPUP_SCREENSHOTS");
        const std::string path = (keep ? std::string(keep) + "/" : DataDir()) + name;
        std::vector<uint8_t> png;
        EXPECT_TRUE(image.encodePng(png));
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                    static_cast<std::streamsize>(png.size()));
        return path;
    }

private:
    engine::RefPtr<engine::Scene> scene_;
};

}  // namespace game_testing
