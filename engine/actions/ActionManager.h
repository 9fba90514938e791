#pragma once
// Runs the actions of every target node each frame. Holds a reference to each target while it
// has actions, as the actions animate it.
//
// Timing rules:
// - An action's first step comes with the first update() that begins after it was added. An
//   action added during update() (from another action's callback) therefore first steps in the
//   next frame; one added by game code between frames steps in the coming frame.
// - Every step of an interval action receives the frame's dt, the first one included: a 0.5 s
//   action added before frame 1 ends in frame 30 at 60 frames per second.
// - An action that is done after its step is removed and stop()ped in the same update.
// - Targets are stepped in the order they first got actions, each target's actions in the order
//   they were added.
//
// Pausing is per action: pauseTarget() pauses the actions the target has now, and an action
// added later runs unless it is added paused (a node that is not in a running scene adds its
// actions paused, and they start when the node enters). pauseAllRunningActions() freezes every
// running action and returns their targets; resumeTargets() with that list resumes exactly those,
// while actions started in between (a popup over a frozen game) run all along.
//
// Callbacks run during update() may add and remove actions and nodes freely, including stopping
// or removing the node whose action is running.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. An action already running (on any target) is left as it
    // is, with a log line: run a clone() instead.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // The first action of the target with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    // Actions the target has, paused ones included.
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Pauses every running action and returns the targets that had one.
    std::vector<RefPtr<Node>> pauseAllRunningActions();
    void resumeTargets(const std::vector<RefPtr<Node>>& targets);

    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
