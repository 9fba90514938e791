/*
 * Redirects a sprite's position and rotation to a Box2D body when one is bound, and to the plain
 * Sprite values otherwise. Nothing is copied between the two, so the values set before binding
 * return once the body is unbound.
 */
#include "engine/sprites/PhysicsSprite.h"

#include <box2d/box2d.h>

#include <numbers>

#include "engine/sprites/SpriteFrameCache.h"

namespace engine {
namespace {

constexpr float kDegreesPerRadian = 180.f / std::numbers::pi_v<float>;

}  // namespace

RefPtr<PhysicsSprite> PhysicsSprite::create() { return makeRef<PhysicsSprite>(); }

RefPtr<PhysicsSprite> PhysicsSprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

RefPtr<PhysicsSprite> PhysicsSprite::createWithSpriteFrame(SpriteFrame* frame) {
    RefPtr<PhysicsSprite> sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

const Vec2& PhysicsSprite::getPosition() const {
    if (!body_) return Sprite::getPosition();
    const b2Vec2& p = body_->GetPosition();
    // At 32 units per metre, a body at x 2 reads as 64. The returned reference is to this one
    // member, so a later call changes what an earlier caller still refers to.
    bodyPosition_ = {p.x * ptmRatio_, p.y * ptmRatio_};
    return bodyPosition_;
}

void PhysicsSprite::setPosition(const Vec2& position) {
    if (!body_) {
        Sprite::setPosition(position);
        return;
    }
    // SetTransform replaces position and angle together, so the current angle is handed back.
    // Box2D does not allow this call while the world is stepping, for example from a contact
    // callback.
    body_->SetTransform(b2Vec2(position.x / ptmRatio_, position.y / ptmRatio_), body_->GetAngle());
}

float PhysicsSprite::getRotation() const {
    return body_ ? -body_->GetAngle() * kDegreesPerRadian : Sprite::getRotation();
}

void PhysicsSprite::setRotation(float degrees) {
    if (!body_) {
        Sprite::setRotation(degrees);
        return;
    }
    body_->SetTransform(body_->GetPosition(), -degrees / kDegreesPerRadian);
}

}  // namespace engine
