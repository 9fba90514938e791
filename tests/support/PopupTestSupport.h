#pragma once
// Shared set-up of the popup tests: the generated assets (sprite sheets, texts, sounds) behind a
// running scene, input played through the engine's dispatcher, frames driven one by one, a look
// at what a popup shows (visible texts and pictures) and headless screenshots.
//
// Screenshots go to the test's temporary folder; set TANDRELLE_SCREENSHOT_DIR to keep them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchInjector.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"

namespace game_testing {

class PopupTestFixture : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({TANDRELLE_DEFAULT_ASSETS_DIR});
        TextManager::GetInstance()->ReadTextData("en");
        for (const char* sheet : Sheets())
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_.get());
    }

    void TearDown() override {
        scene_.reset();
        GameTestFixture::TearDown();
    }

    // The sprite sheets the popup under test draws from.
    virtual std::vector<const char*> Sheets() const { return {"pList/7_pop.plist"}; }

    engine::Scene* RunningScene() const { return scene_.get(); }

    // Replaces the running scene at once; the old one goes with everything on it.
    void ReplaceRunningScene() {
        auto next = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(next.get());
        scene_ = next;
    }

    // Adds the popup over the scene, as the screens that open popups do, and lets a frame pass.
    void Open(engine::Node* popup) {
        scene_->addChild(popup, kPopupZOrder);
        RunFrames(1);
    }

    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(1.f / 60.f);
    }

    // A finger tap in design coordinates, then one frame.
    static void Tap(const engine::Vec2& point) {
        engine::TouchInjector().tap(point);
        RunFrames(1);
    }

    // Press and release of the back key, without a frame in between or after.
    static void PressBackKey() {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchKeyPressed(engine::KeyCode::BACK);
        dispatcher->dispatchKeyReleased(engine::KeyCode::BACK);
    }

    // Times the button click "05" was played.
    int ClickCount() const {
        const auto plays = AudioRecorder()->callsOf(engine::RecordingAudioBackend::CallType::PLAY);
        return static_cast<int>(std::count_if(plays.begin(), plays.end(), [](const auto& call) {
            return call.path.size() >= 6 && call.path.compare(call.path.size() - 6, 6, "05.wav") == 0;
        }));
    }

    // The strings of the labels a player can see under `root`, in drawing order.
    static std::vector<std::string> VisibleTexts(const engine::Node* root) {
        std::vector<std::string> texts;
        Walk(root, [&texts](const engine::Node* node) {
            if (auto* label = dynamic_cast<const engine::Label*>(node)) texts.push_back(label->getString());
        });
        return texts;
    }

    // Whether a visible sprite under `root` shows the named frame.
    static bool ShowsFrame(const engine::Node* root, const std::string& frameName) {
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        bool found = false;
        Walk(root, [&](const engine::Node* node) {
            auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            if (sprite && frame && sprite->getSpriteFrame() == frame) found = true;
        });
        return found;
    }

    // The first visible node of type T under `root`, or null.
    template <typename T>
    static const T* FindVisible(const engine::Node* root) {
        const T* found = nullptr;
        Walk(root, [&found](const engine::Node* node) {
            if (!found) found = dynamic_cast<const T*>(node);
        });
        return found;
    }

    static engine::Size FrameSize(const std::string& frameName) {
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        return frame ? frame->getOriginalSize() : engine::Size::ZERO;
    }

    // Draws the running scene headless, writes it as a PNG named `fileName` and returns the picture.
    engine::Image Screenshot(const std::string& fileName) const {
        engine::SoftwareRenderer renderer;
        engine::Director::getInstance()->drawScene(renderer);
        std::vector<uint8_t> png;
        EXPECT_TRUE(renderer.getImage().encodePng(png));
        const char* keepDir = std::getenv("TANDRELLE_SCREENSHOT_DIR");
        const std::string path = (keepDir && *keepDir ? std::string(keepDir) + "/" : DataDir()) + fileName;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                    static_cast<std::streamsize>(png.size()));
        return renderer.getImage();
    }

    // The pixel of a screenshot under a design point (720 x 1280, y up).
    static engine::Color4B PixelAt(const engine::Image& image, float x, float y) {
        const uint8_t* p = image.pixel(static_cast<int>(x), image.height - 1 - static_cast<int>(y));
        return {p[0], p[1], p[2], p[3]};
    }

    // Whether every colour channel of `pixel` lies within `tolerance` of `expected`.
    static bool CloseTo(const engine::Color4B& pixel, const engine::Color4B& expected, int tolerance = 2) {
        return std::abs(pixel.r - expected.r) <= tolerance && std::abs(pixel.g - expected.g) <= tolerance &&
               std::abs(pixel.b - expected.b) <= tolerance && std::abs(pixel.a - expected.a) <= tolerance;
    }

    // White under the black dimming layer of opacity 204.
    static constexpr engine::Color4B kDimmedWhite{51, 51, 51, 255};
    static constexpr int kPopupZOrder = 100;

private:
    template <typename Visit>
    static void Walk(const engine::Node* node, const Visit& visit) {
        if (!node->isVisible()) return;
        visit(node);
        for (const auto& child : node->getChildren()) Walk(child.get(), visit);
    }

    engine::RefPtr<engine::Scene> scene_;
};

}  // namespace game_testing
