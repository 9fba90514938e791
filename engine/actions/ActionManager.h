#pragma once
// Runs the actions of every target node each frame. Holds a reference to each target while it
// has actions, as the actions animate it.

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Pauses every target with running actions and returns them; actions added afterwards run.
    std::vector<RefPtr<Node>> pauseAllRunningActions();
    void resumeTargets(const std::vector<RefPtr<Node>>& targets);

    void update(float dt);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
