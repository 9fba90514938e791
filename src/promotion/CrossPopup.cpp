/*
 * Puts a screen-dimming layer over the scene that closes through the back key. Both factories
 * finish in Build; they differ only in whether checkPopUpProcess can refuse the popup first.
 */
#include "promotion/CrossPopup.h"

#include "audio/AudioManager.h"
#include "common/PopupParts.h"
#include "engine/director/Director.h"
#include "engine/sprites/Sprite.h"

namespace {
constexpr float kDesignWidth = 720.f;
constexpr float kDesignHeight = 1280.f;
}  // namespace

engine::RefPtr<CrossPopup> CrossPopup::CreateLayer(Callback closeCallback) {
    engine::RefPtr<CrossPopup> popup(new CrossPopup());
    // On a refusal the unbuilt popup is dropped and closeCallback is never called, so the caller
    // has to carry on by itself when it gets nullptr.
    if (!popup->checkPopUpProcess()) return nullptr;
    popup->Build(std::move(closeCallback));
    return popup;
}

engine::RefPtr<CrossPopup> CrossPopup::CreateShownLayer(Callback closeCallback) {
    engine::RefPtr<CrossPopup> popup(new CrossPopup());
    popup->Build(std::move(closeCallback));
    return popup;
}

void CrossPopup::Build(Callback closeCallback) {
    closeCallback_ = std::move(closeCallback);
    popup_parts::ApplySafeAreaScale(this);
    engine::RefPtr<engine::Sprite> dim = engine::Sprite::create();
    dim->setTextureRect(engine::Rect(0.f, 0.f, kDesignWidth, kDesignHeight));
    dim->setColor(engine::Color3B::BLACK);
    dim->setOpacity(popup_parts::kDimOpacity);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    dim->setPosition(engine::Vec2(visible.width / 2.f, visible.height / 2.f));
    addChild(dim);
    popup_parts::ListenForBackKey(this, [this] { Close(); });
}

void CrossPopup::Close() {
    AudioManager::GetInstance()->playEffect("05");
    // Removal comes last because it may release the last reference to this popup, and
    // closeCallback_ is one of its members.
    if (closeCallback_) closeCallback_();
    removeFromParent();
}
