#pragma once
// Shared fixture of the action tests: a fresh engine per test and frames driven straight through
// the action manager, 60 per second unless a test says otherwise.

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"

namespace engine::testing {

inline constexpr float kFrame = 1.f / 60.f;

class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        node = Node::create();
    }
    void TearDown() override {
        node.reset();
        Director::reset();
    }

    static ActionManager* manager() { return Director::getInstance()->getActionManager(); }
    // Runs an action on a node as a node in a running scene would.
    static Action* run(Action* action, Node* target) {
        manager()->addAction(action, target, false);
        return action;
    }
    Action* run(Action* action) { return run(action, node); }
    static void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) manager()->update(dt);
    }
    // Frames until `done` holds (at most `limit`); returns the number of the frame where it did,
    // or 0 if it never did.
    template <typename Predicate>
    static int framesUntil(Predicate done, float dt, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            manager()->update(dt);
            if (done()) return frame;
        }
        return 0;
    }

    RefPtr<Node> node;
};

// A node that reports its destruction.
class WatchedNode : public Node {
public:
    explicit WatchedNode(bool* destroyed) : destroyed_(destroyed) {}
    ~WatchedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

}  // namespace engine::testing
