// The scene-graph node: child order, transforms between node and world space, bounding boxes,
// cascading appearance and what removal with cleanup stops.

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// The director is shared by the whole process, so it is reset on both sides of a test to drop the
// running scene and whatever was scheduled.
class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { Director::reset(); }
    void TearDown() override { Director::reset(); }
};

// Compares with a small tolerance, since rotations go through float trigonometry and rarely land
// on exact values.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    auto parent = Node::create();
    auto a = Node::create(), b = Node::create(), c = Node::create();
    // a and c share z-order 1 around b with 0, so the expected b, a, c needs both the sort by z
    // and the arrival order among equals.
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    const auto& kids = parent->getChildren();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0].get(), b.get());
    EXPECT_EQ(kids[1].get(), a.get());
    EXPECT_EQ(kids[2].get(), c.get());
    // A reordered child goes after the others of its new z-order.
    parent->reorderChild(b, 1);
    // b now shares z-order 1 with the others but arrived there last, giving a, c, b.
    EXPECT_EQ(parent->getChildren().back().get(), b.get());
}

TEST_F(NodeTest, TransformsPlaceTheAnchorAtThePositionAndInvert) {
    auto parent = Node::create();
    // The parent's scale of 2 also applies to the child's position, so the child's (10, 10) lies
    // 20 right of and 20 above the parent's origin.
    parent->setPosition(100, 50);
    parent->setScale(2.f);
    auto child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(10, 10);
    child->setRotation(90.f);  // clockwise
    parent->addChild(child);

    // The anchor (20, 10) sits at the position: (100, 50) + 2 * (10, 10).
    expectNear(child->convertToWorldSpace(Vec2(20, 10)), Vec2(120, 70));
    // The content's right middle turns clockwise to below the anchor, scaled by the parent.
    expectNear(child->convertToWorldSpace(Vec2(40, 10)), Vec2(120, 30));
    // The inverse of the mapping above: (40, 10) is 20 right of the anchor, a clockwise quarter
    // turn makes that 20 below, and the parent doubles it, so 70 - 40 = 30.
    expectNear(child->convertToNodeSpace(Vec2(120, 30)), Vec2(40, 10));
    // The AR variant measures from the anchor point, so the anchor's own world position maps to
    // zero.
    expectNear(child->convertToNodeSpaceAR(Vec2(120, 70)), Vec2::ZERO);

    Rect box = child->getBoundingBox();  // in the parent's space, turned: 20 wide, 40 high
    EXPECT_NEAR(box.size.width, 20.f, 1e-3f);
    EXPECT_NEAR(box.size.height, 40.f, 1e-3f);
    // The anchor is the middle, so the box stays centred on the child's position of 10 however it
    // is turned.
    EXPECT_NEAR(box.getMidX(), 10.f, 1e-3f);
}

TEST_F(NodeTest, LayersPlaceTheirCornerAtThePosition) {
    auto layer = Layer::create();
    layer->setPosition(30, 40);
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(30, 40));
    layer->setScale(0.5f);  // scaling still pivots on the centre
    // (360, 640) lands at the position plus itself, unaffected by the scale of 0.5, so it is the
    // pivot.
    expectNear(layer->convertToWorldSpace(Vec2(360, 640)), Vec2(390, 680));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyFromParentsThatAskForIt) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    child->setOpacity(128);
    // The parent is already half transparent and red here, but without cascading the child shows
    // only its own values.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Enabling the cascade updates children already attached: 128 * 128 / 255 is about 64. White
    // multiplied by red gives red.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndCallbacksOfTheSubtree) {
    auto scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int ticks = 0;
    // An interval of 0 calls back on every frame, so one main loop pass means one tick.
    child->schedule([&](float) { ++ticks; }, 0.f, "tick");
    child->runAction(RepeatForever::create(RotateBy::create(1.f, 90.f)));
    Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);

    parent->removeFromParent(true);
    // A further frame would raise the tick count if the child's callback had survived the removal
    // of its parent. The local reference keeps the child alive for these checks.
    Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, ActionsOfANodeOffStageWaitUntilItEnters) {
    auto scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    auto node = Node::create();
    node->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    // Half a second passes while the node is outside the scene, and none of it may count towards
    // the action.
    for (int i = 0; i < 30; ++i) Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    scene->addChild(node);
    for (int i = 0; i < 30; ++i) Director::getInstance()->mainLoop(1.f / 60.f);
    // 30 frames of 1/60 are half of the one-second move, so 30 of 60. One frame moves 1, and the
    // tolerance is half of that.
    EXPECT_NEAR(node->getPositionX(), 30.f, 0.5f);
}

}  // namespace
