// The action manager: tags and counts, ownership of targets, pausing, and callbacks that change
// the tree or the actions while the manager is stepping.

#include "ActionTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace engine::testing;

namespace {

using ActionManagerTest = ActionFixture;

// Tags the action passed in, not a copy, and hands it back so that the call can be nested inside
// run().
RefPtr<Action> tagged(RefPtr<Action> action, int tag) {
    action->setTag(tag);
    return action;
}

// ---- tags and counts ----

TEST_F(ActionManagerTest, TagsFindCountAndStopActions) {
    // Kept in a variable so that its target can still be inspected after the manager has let it
    // go.
    RefPtr<Action> first = tagged(DelayTime::create(1.f), 7);
    run(first);
    run(tagged(DelayTime::create(1.f), 7));
    run(tagged(DelayTime::create(1.f), 8));
    run(DelayTime::create(1.f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 2u);
    // Of two actions with the same tag, the lookup returns the one added first.
    EXPECT_EQ(node->getActionByTag(7), first.get());
    EXPECT_EQ(node->getActionByTag(9), nullptr);

    node->stopActionByTag(7);  // the first one only
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 1u);
    EXPECT_NE(node->getActionByTag(7), first.get());
    EXPECT_EQ(first->getTarget(), nullptr);  // stopped

    node->stopAllActionsByTag(8);
    // Two of the four remain: the second action tagged 7 and the untagged one.
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // A node that has had no action at all must also answer with zero.
    EXPECT_EQ(Node::create()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, StopActionRemovesThatActionOnly) {
    RefPtr<Action> move = MoveBy::create(1.f, Vec2(60.f, 0.f));
    RefPtr<Action> fade = FadeOut::create(1.f);
    run(move);
    run(fade);
    frames(30);
    // The move is stopped half way and stays at 30, while the fade gets its full 60 frames and
    // reaches zero.
    node->stopAction(move);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionManagerTest, FinishedActionIsStoppedAndReleasesItsTarget) {
    RefPtr<Action> action = MoveBy::create(0.1f, Vec2(1.f, 0.f));
    // The count is taken before the action runs, so the checks below show that a running action
    // costs the node exactly one reference and gives it back at the end.
    unsigned before = node->getReferenceCount();
    run(action);
    EXPECT_EQ(node->getReferenceCount(), before + 1);
    EXPECT_EQ(action->getTarget(), node.get());
    // Six frames of 1/60 s make up the 0.1 s duration.
    frames(6);
    EXPECT_EQ(action->getTarget(), nullptr);
    EXPECT_EQ(node->getReferenceCount(), before);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ManagerKeepsAnimatedNodeAlive) {
    bool destroyed = false;
    RefPtr<Node> watched = makeRef<WatchedNode>(&destroyed);
    run(MoveBy::create(0.5f, Vec2(1.f, 0.f)), watched);
    // The raw pointer doesn't keep the node alive, which is the point of the test. It may be read
    // while the move is running, but not after the 30th frame, when the node is destroyed.
    Node* raw = watched.get();
    watched.reset();
    frames(29);
    EXPECT_FALSE(destroyed);
    // 29 of 30 frames have moved the node to about 0.967, so it was really being animated and not
    // just kept.
    EXPECT_GT(raw->getPositionX(), 0.9f);
    frames(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionManagerTest, RunningActionCannotRunOnASecondNode) {
    Log::clearRecent();
    auto other = Node::create();
    RefPtr<Action> move = MoveBy::create(1.f, Vec2(60.f, 0.f));
    run(move);
    // The second run is refused with a log message. The first one carries on undisturbed and the
    // other node doesn't move.
    run(move, other);
    EXPECT_TRUE(Log::contains("already running"));
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 60.f, 1e-3f);
    EXPECT_EQ(other->getPositionX(), 0.f);
    // Finishing cleared the action's target, which makes it free for another node.
    run(move, other);  // finished actions may run again
    frames(60);
    EXPECT_NEAR(other->getPositionX(), 60.f, 1e-3f);
}

TEST_F(ActionManagerTest, BadInputIsLoggedAndIgnored) {
    Log::clearRecent();
    manager()->addAction(nullptr, node, false);
    manager()->addAction(DelayTime::create(1.f), nullptr, false);
    EXPECT_TRUE(Log::contains("needs an action and a target"));
    // Removing null and stepping by a negative time have no result to compare; the test only needs
    // to get through them with no action left on the node.
    manager()->removeAction(nullptr);
    manager()->update(-1.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// ---- callbacks that change things during update ----

TEST_F(ActionManagerTest, RemoveSelfDetachesAndFreesTheNode) {
    auto parent = Node::create();
    bool destroyed = false;
    bool ranAfterRemoval = false;
    auto child = makeRef<WatchedNode>(&destroyed);
    parent->addChild(child);
    // The callback after RemoveSelf is there to show whether the sequence goes on once its node
    // has been removed.
    run(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(),
                          CallFunc::create([&] { ranAfterRemoval = true; })}),
        child);
    // This action would run for a whole second. If removal left it in the manager, its reference
    // would keep the child alive and the destruction check would fail.
    run(RotateBy::create(1.f, 90.f), child);
    // From here on the child is held by its parent and by the manager, so both have to let go
    // before it can be destroyed.
    child.reset();
    // Five frames are 0.083 s, still inside the delay; the sixth reaches 0.1 s and the removal.
    frames(5);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    frames(1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(ranAfterRemoval);  // the cleanup stopped the rest of the sequence
}

TEST_F(ActionManagerTest, CallbackMayStopAllActionsOfItsOwnTarget) {
    int calls = 0;
    // The order of these three calls decides the final position. Actions step in the order they
    // were added, so in the frame of the callback this move has already stepped and the last one
    // hasn't.
    run(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    run(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                                    ++calls;
                                                    node->stopAllActions();
                                                })})));
    run(MoveBy::create(1.f, Vec2(0.f, 60.f)));
    // Twelve frames would be enough for a second loop, so a count of one shows that the endless
    // repeat was stopped from inside itself.
    frames(12);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Stopped in frame 6, before the vertical move had its sixth step.
    EXPECT_NEAR(node->getPositionX(), 6.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 5.f, 1e-3f);
}

TEST_F(ActionManagerTest, CallbackMayStopAndRestartItsOwnTarget) {
    run(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                              // The stop has to come before the new move, which it would otherwise
                              // remove too. The sequence is stopping itself here while the manager
                              // is stepping it.
                              node->stopAllActions();
                              run(MoveBy::create(0.1f, Vec2(10.f, 0.f)));
                          })}));
    frames(6);
    // The one action left is the new move. It was added during the sixth frame, so its first step
    // comes in the seventh and its last in the twelfth.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getPositionX(), 0.f);
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, CallbackMayRemoveOtherAnimatedNodes) {
    auto scene = Scene::create();
    bool laterDestroyed = false;
    auto earlier = Node::create();
    auto later = makeRef<WatchedNode>(&laterDestroyed);
    scene->addChild(earlier);
    scene->addChild(later);
    // The callback captures by reference, and the smart pointer is null by the time it runs. The
    // raw pointer stays valid because the scene and the manager hold the node until then.
    Node* laterNode = later.get();
    run(MoveBy::create(1.f, Vec2(60.f, 0.f)), earlier);
    run(CallFunc::create([&] {
        // The node being stepped is removed first, then one whose turn is still to come in the
        // same frame. The test keeps its reference to the first so that it can be inspected
        // afterwards.
        scene->removeChild(earlier);
        scene->removeChild(laterNode);
    }),
        earlier);
    run(MoveBy::create(1.f, Vec2(60.f, 0.f)), later);
    later.reset();
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_NEAR(earlier->getPositionX(), 1.f, 1e-4f);  // stepped before the callback
    EXPECT_TRUE(laterDestroyed);                       // never stepped after its removal
    EXPECT_EQ(earlier->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, CallbackMayClearTheWholeManager) {
    auto other = Node::create();
    run(CallFunc::create([&] { manager()->removeAllActions(); }));
    // Added after the callback, so it is cleared before its first step. The second frame confirms
    // that nothing was left behind.
    run(MoveBy::create(1.f, Vec2(60.f, 0.f)), other);
    frames(2);
    EXPECT_EQ(other->getPositionX(), 0.f);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ResetWithRunningActionsIsSafe) {
    auto scene = Scene::create();
    for (int i = 0; i < 10; ++i) {
        auto child = Node::create();
        scene->addChild(child);
        run(RepeatForever::create(RotateBy::create(1.f, 90.f)), child);
    }
    frames(3);
    // The scene goes first, while the manager still has endless actions on its ten children, so
    // the reset has to deal with nodes that have lost their scene.
    scene.reset();
    node.reset();
    // TearDown resets the node and the director again, so both must bear being reset twice.
    // Reaching the end without a crash is the whole check.
    Director::reset();
    SUCCEED();
}

// ---- pausing ----

TEST_F(ActionManagerTest, ActionsOfANodeOutsideARunningSceneStartWhenItEnters) {
    ASSERT_FALSE(node->isRunning());
    // Goes through the node and not through run(), which would add the action unpaused. Here the
    // node's own state decides, and outside a running scene the action waits.
    node->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    frames(30);
    EXPECT_EQ(node->getPositionX(), 0.f);
    // The node is entered and left by hand, with no scene around it. The move gets just the 30
    // frames in between, half of its way.
    node->onEnter();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
    node->onExit();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
}

TEST_F(ActionManagerTest, PauseAllFreezesRunningActionsWhileNewOnesRun) {
    auto game = Node::create();
    auto offstage = Node::create();
    auto popup = Node::create();
    run(MoveBy::create(1.f, Vec2(60.f, 0.f)), game);
    // The last argument adds the action paused, so this node has an action but isn't running when
    // the others are frozen.
    manager()->addAction(MoveBy::create(1.f, Vec2(60.f, 0.f)), offstage, true);
    frames(10);

    // The list names the nodes this call froze, and resumeTargets needs it back. The offstage node
    // was already paused and is left out; resuming it along with the rest would start it too
    // early.
    std::vector<RefPtr<Node>> frozen = manager()->pauseAllRunningActions();
    ASSERT_EQ(frozen.size(), 1u);
    EXPECT_EQ(frozen[0].get(), game.get());

    run(ScaleTo::create(0.5f, 2.f), popup);
    // Freezing holds back the actions that were running, not the node as such: the fade finishes
    // while the move stays at 10.
    run(FadeOut::create(0.5f), game);  // a new action on a frozen node runs too
    frames(30);
    EXPECT_FLOAT_EQ(popup->getScale(), 2.f);
    EXPECT_EQ(game->getOpacity(), 0);
    EXPECT_NEAR(game->getPositionX(), 10.f, 1e-3f);

    manager()->resumeTargets(frozen);
    // The move picks up where it was, and ten more frames take it from 10 to 20. The 30 frozen
    // frames are not made up for.
    frames(10);
    EXPECT_NEAR(game->getPositionX(), 20.f, 1e-3f);
    EXPECT_EQ(offstage->getPositionX(), 0.f);  // it was not running, so it stays paused
}

TEST_F(ActionManagerTest, PausedTargetKeepsItsActionsAndCounts) {
    run(tagged(MoveBy::create(1.f, Vec2(60.f, 0.f)), 3));
    node->pause();
    frames(30);
    EXPECT_EQ(node->getPositionX(), 0.f);
    // A paused action still counts as running, so a count above zero doesn't mean that the node is
    // moving.
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(3), 1u);
    node->resume();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
}

}  // namespace
