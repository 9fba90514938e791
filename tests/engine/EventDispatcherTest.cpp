/*
 * Sends touches and keys through the director's event dispatcher and checks who receives them, in
 * what order and for how long. Listeners write their name and the phase into a journal, so one
 * comparison shows both the deliveries and the absence of others. Most listeners belong to nodes
 * under a running scene, because the dispatcher takes their order, visibility and running state
 * from the scene graph. A touch is first offered as "began"; the later phases go to those that
 * claimed it then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchInjector.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        Log::setEcho(false);
        Log::clearRecent();
        scene = Scene::create();
        // The scene must be running before nodes are added, since listeners of nodes that are not
        // running receive nothing.
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        // The fixture gives up its reference first, so it does not keep the scene alive beyond the
        // engine reset.
        scene.reset();
        Director::reset();
    }

    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

    // A touch listener that writes "<name>:<phase>" for every call and claims when `claims`.
    RefPtr<EventListenerTouchOneByOne> touchListener(const std::string& name, bool claims, bool swallows) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name is copied into each callback because the parameter is gone by the time a touch
        // arrives. The journal is reached through the fixture, which outlives the engine it
        // resets.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            journal.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + ":cancelled"); };
        return listener;
    }

    // A child of `parent` at z-order `z` with a touch listener of the same name.
    RefPtr<Node> touchNode(Node* parent, const std::string& name, int z, bool claims = false, bool swallows = false) {
        auto node = Node::create();
        parent->addChild(node, z);
        dispatcher().addEventListenerWithSceneGraphPriority(touchListener(name, claims, swallows), node);
        return node;
    }

    RefPtr<Scene> scene;
    Journal journal;
    TouchInjector finger;
};

TEST_F(EventDispatcherTest, ASwallowingClaimantHidesTheTouchFromLaterListeners) {
    touchNode(scene, "back", 0, true, false);
    touchNode(scene, "front", 1, true, true);
    finger.press(10, 10);
    finger.moveTo(20, 20);
    finger.release();
    // The node behind would have claimed the touch, but it is not even offered the "began", and so
    // it gets none of the later phases.
    EXPECT_EQ(journal, (Journal{"front:began", "front:moved", "front:ended"}));
}

TEST_F(EventDispatcherTest, NonSwallowingClaimantsShareTheTouchAndRefusersGetNoMoreOfIt) {
    touchNode(scene, "back", 0, true, false);
    touchNode(scene, "middle", 1, false, false);
    touchNode(scene, "front", 2, true, false);
    finger.press(10, 10);
    finger.release();
    // The refusal of the middle listener ends its own part in the touch, without hiding it from
    // the one behind. Later phases keep the front-to-back order.
    EXPECT_EQ(journal, (Journal{"front:began", "middle:began", "back:began", "front:ended", "back:ended"}));
}

TEST_F(EventDispatcherTest, ListenersAreAskedFrontMostFirstBetweenNegativeAndPositiveFixedPriorities) {
    dispatcher().addEventListenerWithFixedPriority(touchListener("fixed+1", false, false), 1);
    dispatcher().addEventListenerWithFixedPriority(touchListener("fixed-1", false, false), -1);
    dispatcher().addEventListenerWithFixedPriority(touchListener("fixed-5", false, false), -5);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("scene", false, false), scene);
    touchNode(scene, "behind", -1);
    auto middle = touchNode(scene, "middle", 0);
    touchNode(middle, "middle.under", -2);
    touchNode(middle, "middle.over", 0);
    touchNode(scene, "front", 3);
    touchNode(scene, "sameZ.later", 0);  // equal z: the later arrival is drawn on top
    touchNode(Director::getInstance()->getOverlayNode(), "overlay", -100);

    finger.tap(10, 10);
    // Negative priorities come first from the lowest up, then the node listeners in reverse
    // drawing order, then the positive ones. Children at z 0 or above are drawn over their parent
    // and asked before it, those below zero after it. The overlay leads the nodes despite its z of
    // -100, because it is drawn above the scene.
    EXPECT_EQ(journal, (Journal{"fixed-5:began", "fixed-1:began", "overlay:began", "front:began", "sameZ.later:began",
                                "middle.over:began", "middle:began", "middle.under:began", "scene:began",
                                "behind:began", "fixed+1:began"}));

    // Reordering is seen by the next touch.
    journal.clear();
    middle->setLocalZOrder(5);
    finger.tap(10, 10);
    // Index 3 is the first place after the two negative priorities and the overlay. With z 5 the
    // middle node passes the front one at 3, and its upper child goes ahead of it.
    EXPECT_EQ(journal[3], "middle.over:began");
}

TEST_F(EventDispatcherTest, OnlyRunningNodesVisibleInTheirWholeHierarchyReceive) {
    auto hidden = touchNode(scene, "hiddenParent", 0);
    touchNode(hidden, "childOfHidden", 0);
    // Hiding the parent must silence the child too, although the child's own visible flag is still
    // set.
    hidden->setVisible(false);
    auto detached = Node::create();
    // This node has no parent and so is not running. Its listener is registered but must stay
    // silent, like the one in the scene that was not started.
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener("detached", false, false), detached);
    auto otherScene = Scene::create();  // never run
    touchNode(otherScene, "notRunningScene", 0);
    touchNode(scene, "visible", 0);

    finger.tap(10, 10);
    EXPECT_EQ(journal, (Journal{"visible:began"}));
}

TEST_F(EventDispatcherTest, PausingANodeWithDescendantsSilencesTheWholeSubtreeUntilResumed) {
    auto popup = touchNode(scene, "popup", 0);
    touchNode(popup, "button", 0);
    touchNode(scene, "sibling", 1);

    dispatcher().pauseEventListenersForTarget(popup, true);
    finger.tap(1, 1);
    EXPECT_EQ(journal, (Journal{"sibling:began"}));

    journal.clear();
    dispatcher().resumeEventListenersForTarget(popup, true);
    // Pausing without descendants affects the popup's own listener alone, so its button still
    // answers. The full resume before it clears the earlier pause of the whole subtree.
    dispatcher().pauseEventListenersForTarget(popup, false);
    finger.tap(1, 1);
    EXPECT_EQ(journal, (Journal{"sibling:began", "button:began"}));

    journal.clear();
    dispatcher().resumeEventListenersForTarget(popup, false);
    finger.tap(1, 1);
    EXPECT_EQ(journal, (Journal{"sibling:began", "button:began", "popup:began"}));
}

TEST_F(EventDispatcherTest, ADisabledListenerIsSkippedAndCanStillBeEnabled) {
    auto node = Node::create();
    scene->addChild(node);
    auto listener = touchListener("l", true, true);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    // Disabling leaves the listener registered, so enabling it again is enough and no second
    // registration is needed.
    listener->setEnabled(false);
    finger.tap(1, 1);
    EXPECT_TRUE(journal.empty());
    listener->setEnabled(true);
    finger.tap(1, 1);
    EXPECT_EQ(journal, (Journal{"l:began", "l:ended"}));
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringDispatchStopAtOnceAndAddedOnesStartWithTheNextEvent) {
    auto back = touchNode(scene, "back", 0, true);
    auto front = Node::create();
    scene->addChild(front, 1);
    auto frontListener = touchListener("front", true, false);
    auto added = Node::create();
    scene->addChild(added, -1);
    // During one "began" this removes a listener that has not been asked yet and adds one that
    // would come later in the same round. The first must be skipped at once; the second has to
    // wait for the next touch.
    frontListener->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("front:began");
        dispatcher().removeEventListenersForTarget(back);
        dispatcher().addEventListenerWithSceneGraphPriority(touchListener("added", false, false), added);
        return true;
    };
    frontListener->onTouchMoved = [&](Touch*, Event*) {
        journal.push_back("front:moved");
        // The test's own reference keeps the listener alive while its callback is still running.
        // The second move and the release no longer reach it.
        dispatcher().removeEventListener(frontListener);  // during its own call
    };
    dispatcher().addEventListenerWithSceneGraphPriority(frontListener, front);

    finger.press(1, 1);
    finger.moveTo(2, 2);
    finger.moveTo(3, 3);
    finger.release();
    EXPECT_EQ(journal, (Journal{"front:began", "front:moved"}));

    journal.clear();
    finger.tap(1, 1);
    // Both earlier listeners are gone by now, so the one added during the first touch is alone.
    EXPECT_EQ(journal, (Journal{"added:began"}));
}

TEST_F(EventDispatcherTest, RemovalByNodeCanIncludeDescendantsAndCleanupRemovesListeners) {
    auto parent = touchNode(scene, "parent", 0);
    auto child = touchNode(parent, "child", 0);
    touchNode(child, "grandchild", 0);
    touchNode(scene, "other", 0);
    EXPECT_EQ(dispatcher().getListenerCount(), 4u);
    dispatcher().removeEventListenersForTarget(child, true);
    // The child and the grandchild go, while the parent and the unrelated node keep theirs.
    // Removing the parent then leaves one.
    EXPECT_EQ(dispatcher().getListenerCount(), 2u);
    parent->removeFromParent();  // with cleanup
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
    {
        auto shortLived = Node::create();
        dispatcher().addEventListenerWithSceneGraphPriority(touchListener("gone", false, false), shortLived);
    }
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);  // the node's destructor removed it
}

TEST_F(EventDispatcherTest, TheDispatcherHoldsItsListenersAndRefusesDoubleRegistration) {
    auto node = touchNode(scene, "n", 0);
    auto listener = touchListener("fixed", false, false);
    EventListener* raw = listener.get();
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    // The listener is already registered, so this call changes nothing and its priority stays 1.
    // The null listener below is refused as well, which leaves two in the count.
    dispatcher().addEventListenerWithFixedPriority(listener, 2);
    dispatcher().addEventListenerWithSceneGraphPriority(nullptr, node);
    listener.reset();
    // With the local reference dropped, the dispatcher is the sole holder. That also keeps the raw
    // pointer valid here.
    EXPECT_EQ(raw->getReferenceCount(), 1u);
    EXPECT_EQ(dispatcher().getListenerCount(), 2u);
    finger.tap(1, 1);
    EXPECT_EQ(journal, (Journal{"n:began", "fixed:began"}));
}

TEST_F(EventDispatcherTest, DisablingCancelsTouchesThatAreDownAndIgnoresInput) {
    touchNode(scene, "l", 0, true, true);
    finger.press(1, 1);
    // The cancel is sent at this moment, so a listener that claimed a touch still learns that it
    // ended. The move, the release and the whole next tap leave no entry.
    dispatcher().setEnabled(false);
    finger.moveTo(2, 2);
    finger.release();
    finger.tap(3, 3);
    EXPECT_EQ(journal, (Journal{"l:began", "l:cancelled"}));
    dispatcher().setEnabled(true);
    finger.tap(3, 3);
    EXPECT_EQ(journal.back(), "l:ended");
}

TEST_F(EventDispatcherTest, TouchesKeepTheirOwnClaimantsAndLocations) {
    auto node = Node::create();
    scene->addChild(node);
    auto listener = EventListenerTouchOneByOne::create();
    std::vector<std::string> seen;
    // Claiming depends on the touch id, so moves of touch 2 must not show up although both touches
    // are down together.
    listener->onTouchBegan = [&](Touch* t, Event*) { return t->getId() == 1; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        seen.push_back(std::to_string(t->getId()) + "@" + std::to_string(int(t->getLocation().x)) + " from " +
                       std::to_string(int(t->getPreviousLocation().x)) + " start " +
                       std::to_string(int(t->getStartLocation().x)));
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    TouchInjector one(1), two(2);
    one.press(10, 0);
    two.press(50, 0);
    two.moveTo(60, 0);
    // Two steps from 10 to 30 give moves at 20 and 30. The previous location follows each step,
    // while the start stays at 10.
    one.drag(30, 0, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"1@20 from 10 start 10", "1@30 from 20 start 10"}));
}

TEST_F(EventDispatcherTest, ABeganForATouchStillDownCancelsTheOldOne) {
    touchNode(scene, "l", 0, true, true);
    dispatcher().dispatchTouchBegan(7, {1, 1});
    // The same id is still down, so the first touch is closed with a cancel before the new one is
    // offered. Each "began" thus gets exactly one closing phase.
    dispatcher().dispatchTouchBegan(7, {2, 2});
    dispatcher().dispatchTouchEnded(7, {2, 2});
    dispatcher().dispatchTouchEnded(7, {2, 2});  // not down any more: ignored
    EXPECT_EQ(journal, (Journal{"l:began", "l:cancelled", "l:began", "l:ended"}));
}

TEST_F(EventDispatcherTest, KeysReachEveryKeyboardListenerFrontMostFirstUntilStopped) {
    auto addKeyboard = [&](Node* node, const std::string& name, bool stopsBack) {
        auto listener = EventListenerKeyboard::create();
        // The name is copied because the string passed in is a temporary that ends with the call.
        // The rest is captured by reference and outlives the key events sent below.
        listener->onKeyPressed = [&, name](KeyCode key, Event*) {
            journal.push_back(name + ":pressed" + (key == KeyCode::BACK ? ":back" : ""));
        };
        listener->onKeyReleased = [&, name, stopsBack](KeyCode key, Event* event) {
            journal.push_back(name + ":released" + (key == KeyCode::BACK ? ":back" : ""));
            // Stopping is limited to the release of the back key, so presses and other keys still
            // pass through to the layer behind.
            if (stopsBack && key == KeyCode::BACK) event->stopPropagation();
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    };
    auto layer = Node::create(), popup = Node::create();
    scene->addChild(layer, 0);
    scene->addChild(popup, 1);
    addKeyboard(layer, "layer", false);
    addKeyboard(popup, "popup", true);

    dispatcher().dispatchKeyPressed(KeyCode::BACK);
    dispatcher().dispatchKeyReleased(KeyCode::BACK);
    dispatcher().dispatchKeyReleased(KeyCode::DIGIT_1);
    EXPECT_EQ(journal, (Journal{"popup:pressed:back", "layer:pressed:back", "popup:released:back", "popup:released",
                                "layer:released"}));

    journal.clear();
    // Pausing the popup also takes away its power to stop the event, so the back key reaches the
    // layer again.
    dispatcher().pauseEventListenersForTarget(popup);
    dispatcher().dispatchKeyReleased(KeyCode::BACK);
    EXPECT_EQ(journal, (Journal{"layer:released:back"}));
}

TEST_F(EventDispatcherTest, AStoppedBeganIsOfferedNoFurther) {
    touchNode(scene, "back", 0, true);
    auto front = Node::create();
    scene->addChild(front, 1);
    auto listener = touchListener("front", false, false);
    listener->onTouchBegan = [&](Touch*, Event* event) {
        journal.push_back("front:began");
        // Stopping works apart from claiming: the listener returns false, and yet the one behind,
        // which would have claimed the touch, is not asked.
        event->stopPropagation();
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, front);
    finger.tap(1, 1);
    EXPECT_EQ(journal, (Journal{"front:began"}));
}

TEST_F(EventDispatcherTest, NodeExitPausesItsListenersAndEnterResumesThem) {
    auto holder = Node::create();
    scene->addChild(holder);
    auto node = touchNode(holder, "n", 0);
    node->removeFromParent(false);  // exits without cleanup: listener kept, paused
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
    // The holder is running, so adding the node makes it enter again, and that alone resumes the
    // listener. The local reference kept the node alive in between.
    holder->addChild(node);
    finger.tap(1, 1);
    EXPECT_EQ(journal, (Journal{"n:began"}));
}

}  // namespace
