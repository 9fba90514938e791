/*
 * Keeps one replaceable set of functions and answers the promotion questions through it, starting
 * with the promotion manager's. Each query checks that the function it needs is set, since calling
 * an empty std::function throws, and reports not ready or null instead.
 */
#include "core/CrossPromotion.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "promotion/CrossPopup.h"
#include "promotion/MoreManager.h"
#include "promotion/MoreScene.h"

namespace {

// The game's own answers: the promotion manager's.
CrossPromotion::Hooks PromotionManagerHooks() {
    return {
        [] { return MoreManager::getInstance()->isMoreViewOk(); },
        [] { return MoreScene::CreateScene(); },
        [](CrossPromotion::CloseCallback onClose) -> engine::RefPtr<engine::Node> {
            return CrossPopup::CreateLayer(std::move(onClose));
        },
    };
}

CrossPromotion::Hooks& InstalledHooks() {
    // Built on first use, so an Install at any moment replaces a complete set.
    static CrossPromotion::Hooks hooks = PromotionManagerHooks();
    return hooks;
}

}  // namespace

void CrossPromotion::Install(Hooks hooks) { InstalledHooks() = std::move(hooks); }

void CrossPromotion::Uninstall() { InstalledHooks() = PromotionManagerHooks(); }

// A scene that cannot be built is not ready either.
bool CrossPromotion::IsMoreViewOk() {
    const Hooks& hooks = InstalledHooks();
    return hooks.isMoreViewOk && hooks.createMoreScene && hooks.isMoreViewOk();
}

engine::RefPtr<engine::Scene> CrossPromotion::CreateMoreScene() {
    const Hooks& hooks = InstalledHooks();
    return hooks.createMoreScene ? hooks.createMoreScene() : nullptr;
}

engine::RefPtr<engine::Node> CrossPromotion::CreateCrossPopup(CloseCallback onClose) {
    const Hooks& hooks = InstalledHooks();
    // Without a popup function the close callback is dropped uncalled, so a caller given null must
    // carry on by itself.
    return hooks.createCrossPopup ? hooks.createCrossPopup(std::move(onClose)) : nullptr;
}
