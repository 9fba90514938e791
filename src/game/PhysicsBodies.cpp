/*
 * Makes physics bodies in two steps: CreateBodyAt returns a body without a shape, which collides
 * with nothing until AddFixture has given it a fixture.
 */
#include "game/PhysicsBodies.h"

#include "engine/sprites/PhysicsScale.h"

b2Vec2 ToMetres(const engine::Vec2& designPoint) {
    return {designPoint.x / engine::PTM_RATIO, designPoint.y / engine::PTM_RATIO};
}

b2Body* CreateBodyAt(b2World& world, b2BodyType type, const engine::Vec2& designPosition) {
    b2BodyDef bodyDef;
    bodyDef.type = type;
    bodyDef.position = ToMetres(designPosition);
    return world.CreateBody(&bodyDef);
}

void AddFixture(b2Body* body, const b2Shape& shape, float density, float restitution, CollisionGroup group) {
    b2FixtureDef fixture;
    // Box2D clones the shape, so the caller may pass a local one.
    fixture.shape = &shape;
    fixture.density = density;
    fixture.friction = 0.f;
    fixture.restitution = restitution;
    fixture.filter.groupIndex = group;
    body->CreateFixture(&fixture);
}
