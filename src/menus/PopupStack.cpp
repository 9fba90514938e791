/*
 * Blocks and unblocks popups through their listeners, picking them by their place in the scene's
 * child list.
 */
#include "menus/PopupStack.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace popup_stack {
namespace {
engine::EventDispatcher* Dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

void PauseAllButFirstChild(engine::Node* scene) {
    const auto& children = scene->getChildren();
    for (size_t i = 1; i < children.size(); ++i) Dispatcher()->pauseEventListenersForTarget(children[i].get(), true);
}

// Call it while the closing popup is still attached: with children menu, A, B it resumes index 3 -
// 2 = 1, which is A. After B's removal it would pick the menu.
void ResumeSecondToLastChild(engine::Node* scene) {
    const auto& children = scene->getChildren();
    if (children.size() >= 2) Dispatcher()->resumeEventListenersForTarget(children[children.size() - 2].get(), true);
}

}  // namespace popup_stack
