#include "core/CrossPromotion.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {
CrossPromotion::Hooks& InstalledHooks() {
    static CrossPromotion::Hooks hooks;
    return hooks;
}
}  // namespace

void CrossPromotion::Install(Hooks hooks) { InstalledHooks() = std::move(hooks); }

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
    return hooks.createCrossPopup ? hooks.createCrossPopup(std::move(onClose)) : nullptr;
}
