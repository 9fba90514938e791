#pragma once
// Small helpers for the play scene's Box2D bodies. Positions are given in design units and
// converted with the game's physics scale (32 design units per metre). Every fixture in the
// game is frictionless.

#include <box2d/box2d.h>

#include "engine/base/Geometry.h"
#include "game/CollisionGroup.h"

b2Vec2 ToMetres(const engine::Vec2& designPoint);

// A body of the type at the design position, angle 0.
b2Body* CreateBodyAt(b2World& world, b2BodyType type, const engine::Vec2& designPosition);

// One frictionless fixture, not a sensor.
void AddFixture(b2Body* body, const b2Shape& shape, float density, float restitution, CollisionGroup group);
