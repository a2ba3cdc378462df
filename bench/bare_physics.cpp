/*
 * Rebuilds the live colliders of a physics world as plain Box2D bodies, dynamic for a Body and
 * static for the rest, and steps them with the same gravity and substeps. After each tick, spent
 * balls are sent back to the top, so the number of dynamic bodies stays constant.
 */
#include "bare_physics.h"

#include "platform/physics/box2d_bridge.h"

namespace drophop::bench {
namespace {

constexpr float Top = 12, Bottom = -10;

}  // namespace

BarePhysics::BarePhysics(const PhysicsWorld& original)
    : world(ToBox2D(original.Gravity())), substeps(original.substeps) {
  for (const Collider* collider : original.object.GetAllInChildren<Collider>()) {
    if (!collider->IsLive()) continue;
    const auto* ball = dynamic_cast<const Body*>(collider);
    b2BodyDef definition;
    definition.type = ball ? b2_dynamicBody : b2_staticBody;
    definition.position = ToBox2D(original.object.ToLocal(collider->object.WorldPosition()));
    definition.angle = Radians(collider->object.rotation);
    if (ball) definition.linearVelocity = ToBox2D(ball->Velocity());
    b2Body* body = world.CreateBody(&definition);
    AddFixture(*body, collider->GetShape(), collider->Material()).SetSensor(collider->IsTrigger());
    if (ball) balls.push_back(body);
  }
}

void BarePhysics::Step() {
  for (int i = 0; i < substeps; ++i) {
    world.Step(Time::Delta / static_cast<float>(substeps), VelocityIterations, PositionIterations);
  }
  // The limit is on the squared speed, so 0.001 means about 0.03 units a second. Balls are moved
  // after the substeps because Box2D locks its world during one.
  for (b2Body* ball : balls) {
    // The game nudges a ball that has come to rest, and its holes swallow some.
    if (ball->GetPosition().y > Bottom && ball->GetLinearVelocity().LengthSquared() > 0.001f) continue;
    const float x = whim.Float(-4.5f, 4.5f);
    ball->SetTransform({x, Top + whim.Float(0, 4)}, 0);
    ball->SetLinearVelocity({0, -1});
  }
}

}  // namespace drophop::bench
