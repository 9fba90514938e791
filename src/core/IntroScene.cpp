#include "core/IntroScene.h"

#include "audio/AudioManager.h"
#include "core/MainManager.h"
#include "core/SceneRouter.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kDesignWidth = 720.f;
constexpr float kDesignHeight = 1280.f;
const engine::Vec2 kScreenCentre(kDesignWidth / 2.f, kDesignHeight / 2.f);
constexpr const char* kSkipKey = "IntroScene.skip";

}  // namespace

engine::RefPtr<engine::Scene> IntroScene::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::RefPtr<IntroScene> IntroScene::create() {
    engine::RefPtr<IntroScene> layer(new IntroScene());
    layer->Build();
    return layer;
}

void IntroScene::Build() {
    const engine::Vec2& safeArea = MainManager::GetInstance()->safeAreaScale;
    setScale(safeArea.x, safeArea.y);
    AddWhiteBackground();
    AddLogo();
    scheduleOnce([this](float elapsed) { skip(elapsed); }, kLogoSeconds, kSkipKey);
}

// Scaled against the layer's own scale, so the white fills the design area whatever the
// safe-area scale is.
void IntroScene::AddWhiteBackground() {
    engine::RefPtr<engine::Sprite> background = engine::Sprite::create();
    background->setTextureRect(engine::Rect(0.f, 0.f, kDesignWidth, kDesignHeight));
    background->setColor(engine::Color3B::WHITE);
    background->setPosition(kScreenCentre);
    background->setScale(1.f / getScaleX(), 1.f / getScaleY());
    addChild(background);
}

// A missing logo file gives an empty sprite; the intro still moves on.
void IntroScene::AddLogo() {
    engine::RefPtr<engine::Sprite> logo = engine::Sprite::create(kLogoFile);
    logo->setPosition(kScreenCentre);
    addChild(logo, kLogoZOrder);
}

void IntroScene::skip(float /*elapsed*/) {
    AudioManager::GetInstance()->OnCacheDataLoad();
    SceneRouter::LeaveIntro();
}
