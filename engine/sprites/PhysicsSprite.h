#pragma once
// A sprite bound to a Box2D body: its position and rotation are the body's, read whenever they
// are asked for, so headless game logic and drawing see the body without any syncing step.
// Setting them moves the body. Without a body it is a plain sprite. The sprite does not own the
// body: whoever destroys the body must unbind it first (setB2Body(nullptr)).

#include <string>

#include "engine/sprites/PhysicsScale.h"
#include "engine/sprites/Sprite.h"

class b2Body;

namespace engine {

class PhysicsSprite : public Sprite {
public:
    static RefPtr<PhysicsSprite> create();
    static RefPtr<PhysicsSprite> createWithSpriteFrameName(const std::string& frameName);
    static RefPtr<PhysicsSprite> createWithSpriteFrame(SpriteFrame* frame);

    void setB2Body(b2Body* body) { body_ = body; }
    b2Body* getB2Body() const { return body_; }
    // Design units per metre for this sprite's body.
    void setPTMRatio(float ratio) { ptmRatio_ = ratio > 0.f ? ratio : PTM_RATIO; }
    float getPTMRatio() const { return ptmRatio_; }

    // The body's position in design units.
    const Vec2& getPosition() const override;
    void setPosition(const Vec2& position) override;
    using Sprite::setPosition;
    // Clockwise degrees: the body's counter-clockwise angle, negated.
    float getRotation() const override;
    void setRotation(float degrees) override;

private:
    b2Body* body_ = nullptr;
    float ptmRatio_ = PTM_RATIO;
    mutable Vec2 bodyPosition_;  // getPosition returns a reference, so the body's is kept here
};

}  // namespace engine
