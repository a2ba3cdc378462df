/*
 * Converts vectors to and from Box2D, and declares the solver's settings and the building of
 * fixtures.
 */
#pragma once

#include <box2d/box2d.h>

#include "platform/physics/collider.h"

namespace drophop {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

b2Fixture& AddFixture(b2Body& body, const Shape& shape, const PhysicsMaterial& material);

}  // namespace drophop
