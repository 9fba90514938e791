/*
 * Checks that a sprite bound to a Box2D body takes its position and rotation from that body and
 * writes changes back to it. Lengths are converted between world units and pixels by a ratio, and
 * angles between counterclockwise radians and clockwise degrees. Each test builds bodies in a
 * world owned by the fixture, binds a sprite, then moves one side and reads the other. A sprite
 * without a body must behave like an ordinary one.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <numbers>

#include "SpriteTestSupport.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/sprites/PhysicsSprite.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class PhysicsSpriteTest : public SpriteFixture {
protected:
    // The world owns the returned body and frees it when the world is destroyed, so tests must not
    // delete it.
    b2Body* makeBody(b2BodyType type, b2Vec2 position, float angle = 0.f) {
        b2BodyDef def;
        def.type = type;
        def.position = position;
        def.angle = angle;
        return world_.CreateBody(&def);
    }

    // Without gravity a body moves only by the velocities a test gives it.
    b2World world_{b2Vec2(0.f, 0.f)};
};

TEST_F(PhysicsSpriteTest, PositionAndRotationAreTheBodys) {
    auto sprite = PhysicsSprite::create();
    sprite->setB2Body(makeBody(b2_dynamicBody, {2.f, 3.f}, kPi / 6.f));
    // At 32 pixels per unit, (2, 3) becomes (64, 96). The body's pi/6 is 30 degrees
    // counterclockwise, which a node counts as -30.
    EXPECT_TRUE(sprite->getPosition().fuzzyEquals({64.f, 96.f}, 1e-4f));
    EXPECT_NEAR(sprite->getRotation(), -30.f, 1e-3f);
}

TEST_F(PhysicsSpriteTest, FollowsTheBodyAsTheWorldSteps) {
    b2Body* body = makeBody(b2_dynamicBody, {1.f, 1.f});
    body->SetLinearVelocity({6.f, 0.f});
    body->SetAngularVelocity(-kPi);
    auto sprite = PhysicsSprite::create();
    sprite->setB2Body(body);
    for (int frame = 0; frame < 30; ++frame) world_.Step(1.f / 60.f, 5, 1);  // half a second
    // 6 units per second for half a second adds 3 to the starting 1, so 4 units or 128 pixels.
    EXPECT_NEAR(sprite->getPositionX(), (1.f + 3.f) * PTM_RATIO, 1e-3f);
    EXPECT_NEAR(sprite->getPositionY(), PTM_RATIO, 1e-3f);
    // Turning clockwise in the world is a positive node rotation.
    EXPECT_NEAR(sprite->getRotation(), 90.f, 1e-2f);
}

TEST_F(PhysicsSpriteTest, SettingPositionAndRotationMovesTheBody) {
    b2Body* body = makeBody(b2_kinematicBody, {0.f, 0.f});
    auto sprite = PhysicsSprite::create();
    sprite->setB2Body(body);
    sprite->setPosition(320.f, 160.f);
    sprite->setRotation(90.f);
    // The setters convert back: 320 / 32 = 10 and 160 / 32 = 5, while 90 degrees clockwise becomes
    // -pi/2.
    EXPECT_NEAR(body->GetPosition().x, 10.f, 1e-5f);
    EXPECT_NEAR(body->GetPosition().y, 5.f, 1e-5f);
    EXPECT_NEAR(body->GetAngle(), -kPi / 2.f, 1e-5f);
    EXPECT_TRUE(sprite->getPosition().fuzzyEquals({320.f, 160.f}, 1e-3f));
}

TEST_F(PhysicsSpriteTest, BoundingBoxAndDrawingFollowTheBody) {
    // The board's touch area: a frameless physics sprite over the boundary body.
    b2Body* body = makeBody(b2_staticBody, {0.f, 181.f / PTM_RATIO});
    auto area = PhysicsSprite::create();
    area->setB2Body(body);
    area->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    area->setContentSize(Size(720.f, 810.f));
    Rect box = area->getBoundingBox();
    // The bottom left anchor puts the box's lower edge on the body at 181, so its top is at 181 +
    // 810 = 991.
    EXPECT_NEAR(box.getMinY(), 181.f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 991.f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 720.f, 1e-3f);

    RefPtr<Texture> texture = Texture::create(filledImage(8, 8, Color4B::WHITE), "ball.png");
    auto ball = PhysicsSprite::createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
    ball->setB2Body(makeBody(b2_dynamicBody, {10.f, 10.f}));
    RecordingRenderer renderer;
    renderTree(renderer, ball);
    ASSERT_EQ(renderer.calls().size(), 1u);
    // The body at 10 units is at pixel 320, and the 8x8 picture is centred on it, so its first
    // corner is at 320 - 4 = 316.
    EXPECT_TRUE(renderer.calls()[0].vertices[0].position.fuzzyEquals({316.f, 316.f}, 1e-3f));
}

TEST_F(PhysicsSpriteTest, WithoutABodyItIsAPlainSprite) {
    auto sprite = PhysicsSprite::create();
    sprite->setPosition(12.f, 34.f);
    sprite->setRotation(15.f);
    EXPECT_EQ(sprite->getPosition(), Vec2(12.f, 34.f));
    EXPECT_EQ(sprite->getRotation(), 15.f);

    b2Body* body = makeBody(b2_dynamicBody, {1.f, 2.f});
    sprite->setB2Body(body);
    // Detached before the body is destroyed, because the sprite would otherwise hold a pointer to
    // freed memory.
    sprite->setB2Body(nullptr);
    world_.DestroyBody(body);
    // The sprite's own position comes back; the body's (32, 64) never replaced it.
    EXPECT_EQ(sprite->getPosition(), Vec2(12.f, 34.f));
}

TEST_F(PhysicsSpriteTest, CustomScaleConvertsUnits) {
    auto sprite = PhysicsSprite::create();
    // The ratio belongs to the sprite: with 10 instead of the default, (2, 3) becomes (20, 30).
    sprite->setPTMRatio(10.f);
    sprite->setB2Body(makeBody(b2_dynamicBody, {2.f, 3.f}));
    EXPECT_TRUE(sprite->getPosition().fuzzyEquals({20.f, 30.f}, 1e-4f));
}

}  // namespace
