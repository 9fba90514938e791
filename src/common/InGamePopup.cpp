/*
 * Builds the common base of a popup and lets it close at most once. BuildRoot has to run before
 * anything is added to rootNode, which is null until then and does not own the node it points to.
 */
#include "common/InGamePopup.h"

#include "audio/AudioManager.h"
#include "common/PopupParts.h"
#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace {
engine::EventDispatcher* Dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

void InGamePopup::BuildRoot(int dimOpacity) {
    popup_parts::ApplySafeAreaScale(this);
    popup_parts::SwallowTouchesBelow(this);
    auto root = engine::Node::create();
    addChild(root.get());
    rootNode = root.get();

    auto dim = popup_parts::CreateDimLayer();
    // The opacity must lie within 0 to 255, as the cast would wrap 256 to 0.
    dim->setOpacity(static_cast<uint8_t>(dimOpacity));
    rootNode->addChild(dim.get(), -2);
}

void InGamePopup::PauseInput() { Dispatcher()->pauseEventListenersForTarget(this, true); }

void InGamePopup::ResumeInput() { Dispatcher()->resumeEventListenersForTarget(this, true); }

void InGamePopup::CloseWith(const Callback& callback) {
    if (closed_) return;
    // Set before the callback runs, so a callback that leads back here returns at once.
    closed_ = true;
    engine::RefPtr<InGamePopup> keepAlive(this);  // the callback may tear down the scene below
    if (callback) callback();
    removeFromParent(true);
}

void InGamePopup::PlayClick() { AudioManager::GetInstance()->playEffect("05"); }
