/*
 * Puts a hidden consent popup and a turning spinner on one layer and lets a per-frame check choose
 * between the popup and the intro. The check reads the consent manager's flags; agreeing in the
 * popup and the check itself both leave through GoToIntro, which acts once.
 */
#include "consent/GdprScene.h"

#include "consent/GdprManager.h"
#include "consent/GdprPopup.h"
#include "core/SceneRouter.h"
#include "engine/director/Director.h"
#include "engine/sprites/Sprite.h"

namespace {
constexpr const char* kLoadingTurnKey = "GdprScene.loadingTurn";
constexpr const char* kUpdateKey = "GdprScene.update";
}  // namespace

engine::RefPtr<engine::Scene> GdprScene::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::RefPtr<GdprScene> GdprScene::create() {
    engine::RefPtr<GdprScene> layer(new GdprScene());
    layer->Build();
    return layer;
}

void GdprScene::Build() {
    engine::RefPtr<GdprPopup> popup = GdprPopup::CreateLayer(GDPR_BTN_FIRST, [this] { GoToIntro(); });
    popup->setVisible(false);
    addChild(popup.get());
    popup_ = popup.get();
    AddLoadingSprite();
    schedule([this](float dt) { UpdateWaiting(dt); }, 0.f, kUpdateKey);
}

// The spinner turns until the popup shows, so the screen is never empty while the scene waits.
void GdprScene::AddLoadingSprite() {
    auto loading = engine::Sprite::createWithSpriteFrameName("gdpr/loading.webp");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    loading->setPosition(visible.width / 2.f, visible.height / 2.f);
    // 30 degrees every twelfth of a second is one full turn a second in twelve steps.
    loading->schedule(
        [sprite = loading.get()](float) { sprite->setRotation(sprite->getRotation() + kLoadingTurnDegrees); },
        kLoadingTurnSeconds, kLoadingTurnKey);
    addChild(loading.get());
    loading_ = loading.get();
}

void GdprScene::UpdateWaiting(float /*dt*/) {
    const GdprManager* consent = GdprManager::getInstance();
    // A known country shows the popup, and so does an unknown one when consent is asked for; only
    // an unknown country with nothing to ask goes on to the intro.
    if (!consent->countryUnknown || consent->askConsent) {
        loading_->setVisible(false);
        popup_->setVisible(true);
        return;
    }
    GoToIntro();
}

void GdprScene::GoToIntro() {
    // Both the popup's callback and the frame check can arrive here, so the flag keeps the scene
    // from being replaced twice.
    if (leaving_) return;
    leaving_ = true;
    unschedule(kUpdateKey);
    engine::Director::getInstance()->replaceScene(SceneRouter::CreateIntroScene(), SceneRouter::kSceneFadeSeconds);
}
