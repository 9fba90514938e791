/*
 * Runs renderTree over small node trees and inspects the draw calls kept by a RecordingRenderer,
 * without producing any pixels. The tests cover the order of drawing, world positions, inherited
 * colour and opacity, and the clip rectangle in force for each call. Expected colours and
 * positions are either worked out by hand or taken from the nodes' own conversions, so that the
 * two computations must agree.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/Sprite.h"

using namespace engine;
using namespace engine::testing;

namespace {

class RenderTreeTest : public SpriteFixture {
protected:
    // A solid 10 x 10 square whose red channel names it in the recorded calls.
    static RefPtr<Sprite> square(uint8_t id) {
        auto sprite = Sprite::create();
        sprite->setTextureRect(Rect(0, 0, 10, 10));
        sprite->setColor(Color3B(id, 255, 255));
        return sprite;
    }

    // Takes the red channel of each call's first vertex, in drawing order. The ids hold only while
    // no ancestor cascades its colour, since that would multiply the red value.
    std::vector<int> drawnIds(Node* root) {
        RecordingRenderer renderer;
        renderTree(renderer, root);
        std::vector<int> ids;
        for (const auto& call : renderer.calls()) ids.push_back(call.vertices[0].color.r);
        return ids;
    }
};

TEST_F(RenderTreeTest, DrawsNegativeZChildrenThenNodeThenTheRest) {
    auto root = square(1);
    auto behind = square(2), front = square(3), sameZ = square(4), hidden = square(5), deepBehind = square(6);
    root->addChild(front, 1);
    root->addChild(sameZ, 0);
    root->addChild(behind, -1);
    root->addChild(hidden, 0);
    hidden->addChild(square(7));
    hidden->setVisible(false);
    behind->addChild(deepBehind, -5);
    // The child at -1 comes first, and its own child at -5 goes before it, giving 6, 2. Then
    // follow the root, the child at 0 and the child at 1. Square 7 is visible itself but is
    // skipped with its hidden parent.
    EXPECT_EQ(drawnIds(root), (std::vector<int>{6, 2, 1, 4, 3}));
}

TEST_F(RenderTreeTest, InvisibleRootDrawsNothing) {
    auto root = square(1);
    root->addChild(square(2));
    root->setVisible(false);
    EXPECT_TRUE(drawnIds(root).empty());
}

TEST_F(RenderTreeTest, VerticesAreInWorldSpace) {
    auto root = Node::create();
    root->setPosition(100, 50);
    root->setScale(2.f);
    root->setRotation(90.f);
    auto child = square(1);
    child->setPosition(5, 5);
    root->addChild(child);
    RecordingRenderer renderer;
    renderTree(renderer, root);
    ASSERT_EQ(renderer.calls().size(), 1u);
    const auto& v = renderer.calls()[0].vertices;
    // Vertices 0 and 2 are opposite corners of the square. A tolerance is needed because the
    // rotation goes through rounded sines and cosines.
    EXPECT_TRUE(v[0].position.fuzzyEquals(child->convertToWorldSpace({0, 0}), 1e-3f));
    EXPECT_TRUE(v[2].position.fuzzyEquals(child->convertToWorldSpace({10, 10}), 1e-3f));
}

TEST_F(RenderTreeTest, SubtreeRootKeepsItsParentsTransformAndColour) {
    auto parent = Node::create();
    parent->setPosition(300, 400);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(51);
    auto child = square(1);
    child->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    parent->addChild(child);
    RecordingRenderer renderer;
    // Rendering starts at the child, so the parent is not visited. Its transform and opacity must
    // still be applied: the child lands at (300, 400), and its full opacity becomes 51.
    renderTree(renderer, child);
    ASSERT_EQ(renderer.calls().size(), 1u);
    EXPECT_EQ(renderer.calls()[0].vertices[0].position, Vec2(300, 400));
    EXPECT_EQ(renderer.calls()[0].vertices[0].color.a, 51);
}

// The visitor computes displayed colour top-down; it must agree with the nodes' own answer for
// every mix of cascading flags.
TEST_F(RenderTreeTest, DisplayedColourAndOpacityMatchTheNodes) {
    // Four flags give 16 combinations. Each bit, tested with &, converts to bool, so 2, 4 and 8
    // also mean true.
    for (int flags = 0; flags < 16; ++flags) {
        auto top = square(200), middle = square(100), leaf = square(50);
        top->addChild(middle);
        middle->addChild(leaf);
        top->setOpacity(200);
        middle->setOpacity(128);
        leaf->setOpacity(90);
        top->setCascadeOpacityEnabled(flags & 1);
        middle->setCascadeOpacityEnabled(flags & 2);
        top->setCascadeColorEnabled(flags & 4);
        middle->setCascadeColorEnabled(flags & 8);
        middle->setColor(Color3B(100, 40, 255));

        RecordingRenderer renderer;
        renderTree(renderer, top);
        ASSERT_EQ(renderer.calls().size(), 3u);
        // The squares share the default z order, so parents are drawn before their children and
        // call i belongs to nodes[i].
        Node* nodes[3] = {top, middle, leaf};
        for (int i = 0; i < 3; ++i) {
            Color4B drawn = renderer.calls()[i].vertices[0].color;
            EXPECT_EQ(drawn, Color4B(nodes[i]->getDisplayedColor(), nodes[i]->getDisplayedOpacity()))
                << "flags " << flags << " node " << i;
        }
    }
}

TEST_F(RenderTreeTest, CascadingMultipliesDownTheTree) {
    auto top = square(255);
    top->setCascadeOpacityEnabled(true);
    top->setCascadeColorEnabled(true);
    top->setOpacity(128);
    top->setColor(Color3B(255, 128, 0));
    auto leaf = square(255);
    leaf->setOpacity(128);
    top->addChild(leaf);
    RecordingRenderer renderer;
    renderTree(renderer, top);
    ASSERT_EQ(renderer.calls().size(), 2u);
    // Opacity 128 under 128 gives 128 * 128 / 255, about 64. The leaf is white, so it takes on the
    // parent's colour unchanged.
    EXPECT_EQ(renderer.calls()[1].vertices[0].color, Color4B(255, 128, 0, 64));
}

TEST_F(RenderTreeTest, ClippingNodeClipsItsChildrenToTheStencilsWorldBounds) {
    auto root = Node::create();
    root->setPosition(100, 100);
    auto stencil = Sprite::create();
    // The size is set directly and the stencil has no texture: only its bounds matter, and it adds
    // no draw call of its own.
    stencil->setContentSize(Size(67, 46));
    stencil->setPosition(10, 0);
    auto clip = ClippingNode::create(stencil);
    clip->setPosition(655, 100);
    // One child lies behind and one in front, to show that the clip is already active when the
    // negative z children are drawn.
    clip->addChild(square(1), -1);
    clip->addChild(square(2));
    root->addChild(clip);
    root->addChild(square(3), 5);

    RecordingRenderer renderer;
    renderTree(renderer, root);
    ASSERT_EQ(renderer.calls().size(), 3u);
    // The stencil is centred on its position, so half its size is taken off the summed offsets:
    // the left edge is 765 - 33.5 = 731.5 and the bottom edge 200 - 23 = 177.
    Rect expected(100 + 655 + 10 - 33.5f, 100 + 100 - 23, 67, 46);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(renderer.calls()[i].hasClip) << i;
        EXPECT_EQ(renderer.calls()[i].clip, expected) << i;
    }
    // The clip must be removed before the next sibling is drawn, and a depth of zero at the end
    // shows that each push was matched by a pop.
    EXPECT_FALSE(renderer.calls()[2].hasClip);
    EXPECT_EQ(renderer.clipDepth(), 0u);
}

TEST_F(RenderTreeTest, NestedClipsIntersectAndNoStencilMeansNoClip) {
    auto outerStencil = Node::create();
    outerStencil->setContentSize(Size(100, 100));
    auto outer = ClippingNode::create(outerStencil);
    auto innerStencil = Node::create();
    innerStencil->setContentSize(Size(100, 100));
    innerStencil->setPosition(50, 50);
    auto inner = ClippingNode::create(innerStencil);
    inner->addChild(square(1));
    outer->addChild(inner);
    auto unclipped = ClippingNode::create();
    unclipped->addChild(square(2));
    outer->addChild(unclipped);

    RecordingRenderer renderer;
    renderTree(renderer, outer);
    ASSERT_EQ(renderer.calls().size(), 2u);
    // The outer clip spans 0 to 100 and the inner 50 to 150, leaving the overlap from 50 to 100,
    // which is 50 wide and high.
    EXPECT_EQ(renderer.calls()[0].clip, Rect(50, 50, 50, 50));
    // A clipping node without a stencil adds nothing of its own, but its children are still bound
    // by the outer clip.
    EXPECT_EQ(renderer.calls()[1].clip, Rect(0, 0, 100, 100));
    EXPECT_EQ(renderer.clipDepth(), 0u);
}

TEST_F(RenderTreeTest, SceneWithLayerColourDrawsFullScreen) {
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 204)));
    RecordingRenderer renderer;
    renderTree(renderer, scene);
    ASSERT_EQ(renderer.calls().size(), 1u);
    // Vertex 2 is the far corner, so the layer has taken on the full 720 x 1280 design size
    // without being given one.
    EXPECT_EQ(renderer.calls()[0].vertices[2].position, Vec2(720, 1280));
    EXPECT_EQ(renderer.calls()[0].vertices[0].color.a, 204);
}

}  // namespace
