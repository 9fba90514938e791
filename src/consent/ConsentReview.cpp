/*
 * Opens the consent popup in review mode from the options menu, by way of a call action that runs
 * OpenOnScene.
 */
#include "consent/ConsentReview.h"

#include "consent/GdprManager.h"
#include "consent/GdprPopup.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace {

engine::EventDispatcher* Dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

void OpenOnScene(engine::Node* optionsMenu, const std::function<void()>& onClosed) {
    engine::Node* scene = optionsMenu->getParent();
    if (!scene) {
        engine::Log::debug("GdprPopup", "the options menu is not on a scene; no consent review");
        return;
    }
    const auto& children = scene->getChildren();
    // Runs before the popup is created, so the popup's own listeners are not paused. With three
    // children, those at 1 and 2 are paused with their descendants.
    for (size_t i = 1; i < children.size(); ++i) Dispatcher()->pauseEventListenersForTarget(children[i].get(), true);
    // The callback holds this counted reference, so the menu still exists when the popup closes
    // and its input is resumed.
    engine::RefPtr<engine::Node> menu(optionsMenu);
    auto popup = GdprPopup::CreateLayer(GDPR_BTN_OPTION, [menu, onClosed] {
        Dispatcher()->resumeEventListenersForTarget(menu.get(), true);
        if (onClosed) onClosed();
    });
    scene->addChild(popup.get());
}

}  // namespace

bool ConsentReviewAvailable() { return GdprManager::getInstance()->consentApplies; }

void OpenConsentReview(engine::Node* optionsMenu, std::function<void()> onClosed) {
    if (!optionsMenu) return;
    // The plain pointer is enough here, because the action runs on that same menu.
    optionsMenu->runAction(engine::CallFunc::create([optionsMenu, onClosed = std::move(onClosed)] {
                               OpenOnScene(optionsMenu, onClosed);
                           }).get());
}
