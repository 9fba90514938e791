/*
 * Checks that a clipping node stores its settings, measures its stencil in world space and passes
 * its own enter and exit on to the stencil. The stencil is handed over separately from the
 * children, so the node itself has to keep its running state in step.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/Sprite.h"

using namespace engine;
using namespace engine::testing;

namespace {

class ClippingNodeTest : public SpriteFixture {};

TEST_F(ClippingNodeTest, KeepsThresholdAndInvertedFlag) {
    auto clip = ClippingNode::create(Sprite::create());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.f);
    EXPECT_FALSE(clip->isInverted());
    clip->setAlphaThreshold(0.05f);
    clip->setInverted(true);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
    EXPECT_TRUE(clip->isInverted());
}

TEST_F(ClippingNodeTest, StencilBoundsUseTheStencilsOwnTransform) {
    auto stencil = Sprite::create();
    stencil->setContentSize(Size(67, 46));
    stencil->setScale(2.f);
    auto clip = ClippingNode::create(stencil);
    Rect bounds = clip->getStencilWorldBounds(AffineTransform::translation(655, 100));
    // Scaling by 2 turns 67 x 46 into 134 x 92, centred on (655, 100), so the corner is (588, 54).
    // With no stencil the bounds are zero.
    EXPECT_EQ(bounds, Rect(655 - 67, 100 - 46, 134, 92));
    EXPECT_EQ(ClippingNode::create()->getStencilWorldBounds(AffineTransform::IDENTITY), Rect::ZERO);
}

TEST_F(ClippingNodeTest, StencilRunsWhileTheClippingNodeRuns) {
    auto first = Node::create();
    auto clip = ClippingNode::create(first);
    clip->onEnter();
    EXPECT_TRUE(first->isRunning());

    auto second = Node::create();
    clip->setStencil(second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());

    clip->onExit();
    EXPECT_FALSE(second->isRunning());
}

}  // namespace
