/*
 * Turns a Shape and its material into a Box2D fixture on an existing body.
 */
#include "platform/physics/box2d_bridge.h"

namespace drophop {
namespace {

// Slower impacts do not bounce, so that bodies come to rest. World units a second.
constexpr float BounceThreshold = 0.6f;

}  // namespace

b2Fixture& AddFixture(b2Body& body, const Shape& shape, const PhysicsMaterial& material) {
  b2FixtureDef fixture;
  fixture.friction = material.friction;
  fixture.restitution = material.bounciness;
  fixture.restitutionThreshold = BounceThreshold;
  // Only a starting value: Body::Prepare scales it to reach the mass it wants.
  fixture.density = 1;

  std::vector<b2Vec2> points;
  for (const Vec2& point : shape.points) points.push_back(ToBox2D(point));
  const auto count = static_cast<int32>(points.size());

  b2CircleShape circle;
  b2PolygonShape polygon;
  b2ChainShape chain;
  switch (shape.kind) {
    case Shape::Kind::Circle:
      circle.m_radius = shape.radius;
      fixture.shape = &circle;
      break;
    case Shape::Kind::Polygon:
      polygon.Set(points.data(), count);
      // Added to the thin skin Box2D gives every polygon, which rounds the corners and grows the
      // outline.
      polygon.m_radius += shape.radius;
      fixture.shape = &polygon;
      break;
    case Shape::Kind::Chain:
      // The end points double as their own neighbours, so the chain needs at least one point to
      // get this far.
      chain.CreateChain(points.data(), count, points.front(), points.back());
      fixture.shape = &chain;
      break;
    case Shape::Kind::Loop:
      chain.CreateLoop(points.data(), count);
      fixture.shape = &chain;
      break;
  }
  // Box2D clones the shape, so the local ones may go out of scope.
  return *body.CreateFixture(&fixture);
}

}  // namespace drophop
