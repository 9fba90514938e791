#pragma once
// Base of all actions. An action animates one target node; the action manager steps it each frame
// until it is done.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override = default;

    // Binds the action to its target; called by the action manager when it is added.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called once when the action ends or is removed.
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1].
    virtual void update(float t) {}
    virtual bool isDone() const = 0;
    // A fresh copy with the same parameters (used when one action is run on several nodes).
    virtual RefPtr<Action> clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    int tag_ = INVALID_TAG;
};

}  // namespace engine
