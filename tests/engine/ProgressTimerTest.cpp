/*
 * Checks how a ProgressTimer turns a percentage into the visible part of its sprite, first as
 * fractions and then as the vertices handed to a RecordingRenderer. The midpoint fixes the point
 * the bar grows from and the change rate says which axes shrink with the percentage. Further tests
 * cover clamping and how the sprite's colour combines with the timer's opacity.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/sprites/ProgressTimer.h"

using namespace engine;
using namespace engine::testing;

namespace {

class ProgressTimerTest : public SpriteFixture {
protected:
    // The 100 x 20 texture makes one percent equal one unit of width. Anchoring at the bottom left
    // puts the bar's corner at the origin, so vertex positions can be read directly as sizes.
    RefPtr<ProgressTimer> makeBar() {
        RefPtr<Texture> texture = Texture::create(filledImage(100, 20, Color4B::WHITE), "gauge.png");
        auto timer = ProgressTimer::create(Sprite::createWithTexture(texture));
        timer->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        return timer;
    }
};

// The visible rectangle is given as origin and size, each from 0 to 1, with y measured upwards.
struct BarCase {
    Vec2 midpoint;
    Vec2 rate;
    float percentage;
    Rect visible;  // fractions of the sprite
};

TEST_F(ProgressTimerTest, VisibleFractionFollowsMidpointRateAndPercentage) {
    // An axis with rate 1 shows the percentage, one with rate 0 stays full, and the hidden rest is
    // split around the midpoint. At 50 percent from midpoint 0.5 the extent is 0.5 and the origin
    // 0.5 * (1 - 0.5) = 0.25; from midpoint 1 the origin is 0.5.
    const BarCase cases[] = {
        {{0.f, 0.5f}, {1.f, 0.f}, 0.f, {0.f, 0.f, 0.f, 1.f}},       // left to right
        {{0.f, 0.5f}, {1.f, 0.f}, 50.f, {0.f, 0.f, 0.5f, 1.f}},
        {{0.f, 0.5f}, {1.f, 0.f}, 100.f, {0.f, 0.f, 1.f, 1.f}},
        {{0.f, 0.f}, {1.f, 0.f}, 25.f, {0.f, 0.f, 0.25f, 1.f}},
        {{1.f, 0.5f}, {1.f, 0.f}, 50.f, {0.5f, 0.f, 0.5f, 1.f}},      // right to left
        {{0.5f, 0.f}, {0.f, 1.f}, 50.f, {0.f, 0.f, 1.f, 0.5f}},       // bottom up
        {{0.5f, 0.5f}, {1.f, 1.f}, 50.f, {0.25f, 0.25f, 0.5f, 0.5f}}, // from the centre
    };
    // One timer serves all the cases, so each setter must fully replace the state left by the case
    // before.
    auto timer = makeBar();
    for (const BarCase& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        Rect got = timer->getVisibleFraction();
        SCOPED_TRACE(::testing::Message() << "midpoint " << c.midpoint.x << "," << c.midpoint.y << " rate " << c.rate.x
                                          << "," << c.rate.y << " at " << c.percentage);
        EXPECT_FLOAT_EQ(got.origin.x, c.visible.origin.x);
        EXPECT_FLOAT_EQ(got.origin.y, c.visible.origin.y);
        EXPECT_FLOAT_EQ(got.size.width, c.visible.size.width);
        EXPECT_FLOAT_EQ(got.size.height, c.visible.size.height);
    }
}

TEST_F(ProgressTimerTest, DrawsOnlyTheFilledPartOfTheSprite) {
    auto timer = makeBar();
    timer->setMidpoint({0.f, 0.f});
    timer->setBarChangeRate({1.f, 0.f});
    EXPECT_EQ(timer->getContentSize(), Size(100, 20));

    RecordingRenderer renderer;
    // A new timer stands at zero percent, and it must issue no draw call at all, not a quad of
    // zero width.
    renderTree(renderer, timer);
    EXPECT_TRUE(renderer.calls().empty()) << "an empty bar draws nothing";

    timer->setPercentage(50.f);
    renderTree(renderer, timer);
    ASSERT_EQ(renderer.calls().size(), 1u);
    const std::vector<Vertex>& v = renderer.calls()[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // Vertex 0 is the bottom left corner and vertex 2 the top right. At 50 percent the quad is 50
    // wide and the texture is cut at 0.5 instead of being squeezed. Texture y runs downwards,
    // hence 1 at the bottom and 0 at the top.
    EXPECT_EQ(v[0].position, Vec2(0, 0));
    EXPECT_EQ(v[2].position, Vec2(50, 20));
    EXPECT_FLOAT_EQ(v[0].texCoord.x, 0.f);
    EXPECT_FLOAT_EQ(v[2].texCoord.x, 0.5f);
    EXPECT_FLOAT_EQ(v[0].texCoord.y, 1.f);
    EXPECT_FLOAT_EQ(v[2].texCoord.y, 0.f);
}

TEST_F(ProgressTimerTest, PercentageIsClamped) {
    auto timer = makeBar();
    timer->setPercentage(150.f);
    EXPECT_EQ(timer->getPercentage(), 100.f);
    timer->setPercentage(-5.f);
    EXPECT_EQ(timer->getPercentage(), 0.f);
    // Setting through the base interface must reach the same value as setting through the timer.
    PercentageTarget& target = *timer;
    target.setPercentage(42.f);
    EXPECT_EQ(timer->getPercentage(), 42.f);
}

TEST_F(ProgressTimerTest, SpriteTintMultipliesTheTimersColour) {
    auto timer = makeBar();
    timer->setPercentage(100.f);
    timer->getSprite()->setColor(Color3B(255, 0, 255));
    timer->setOpacity(128);
    RecordingRenderer renderer;
    renderTree(renderer, timer);
    ASSERT_EQ(renderer.calls().size(), 1u);
    // The colour comes from the sprite and the alpha from the timer: the sprite's opacity is full,
    // so the timer's 128 passes through unchanged.
    EXPECT_EQ(renderer.calls()[0].vertices[0].color, Color4B(255, 0, 255, 128));
}

}  // namespace
