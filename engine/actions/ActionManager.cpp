// PLACEHOLDER: replaced by the actions work.
#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"
namespace engine {
struct ActionManager::Impl {};
ActionManager::ActionManager() : impl_(new Impl) {}
ActionManager::~ActionManager() { delete impl_; }
void ActionManager::addAction(Action*, Node*, bool) {}
void ActionManager::removeAllActions() {}
void ActionManager::removeAllActionsFromTarget(Node*) {}
void ActionManager::removeAction(Action*) {}
void ActionManager::removeActionByTag(int, Node*) {}
void ActionManager::removeAllActionsByTag(int, Node*) {}
Action* ActionManager::getActionByTag(int, const Node*) const { return nullptr; }
size_t ActionManager::getNumberOfRunningActionsInTarget(const Node*) const { return 0; }
size_t ActionManager::getNumberOfRunningActionsByTag(const Node*, int) const { return 0; }
void ActionManager::pauseTarget(Node*) {}
void ActionManager::resumeTarget(Node*) {}
std::vector<RefPtr<Node>> ActionManager::pauseAllRunningActions() { return {}; }
void ActionManager::resumeTargets(const std::vector<RefPtr<Node>>&) {}
void ActionManager::update(float) {}
}  // namespace engine
