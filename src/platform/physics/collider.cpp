/*
 * Ties game objects to Box2D bodies that exist only while their collider is switched on.
 * CreateBody places the body from the object's pose, adds the fixture and lets Prepare choose the
 * body type; moving colliders also join the world's list. Around each simulation the world calls
 * ReadObject to carry the object's changes into the body, and WriteObject to bring the result
 * back. Both convert through ParentToPhysics.
 */
#include "platform/physics/collider.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/physics/box2d_bridge.h"

namespace drophop {
namespace {

PhysicsWorld& WorldAbove(const Object& object) {
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (auto* world = above->Get<PhysicsWorld>()) return *world;
  }
  throw std::logic_error(fmt::format("the collider {} has no physics world above it", object.Path()));
}

}  // namespace

Shape Shape::Box(Vec2 size, float rounding) {
  // The corners are pulled in by the rounding, which the fixture's radius adds back. A 2 by 1 box
  // with rounding 0.1 gets half extents 0.9 and 0.4, and still reaches 1 and 0.5.
  const Vec2 half = size / 2.f - rounding;
  return {.kind = Kind::Polygon, .radius = rounding, .points = {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

Collider::Collider(Shape shape, Options options) : shape(std::move(shape)), options(options) {}

Collider::~Collider() { DestroyBody(); }

void Collider::SetShape(Shape newShape) {
  shape = std::move(newShape);
  Rebuild();
}

void Collider::SetMaterial(PhysicsMaterial material) {
  options.material = material;
  if (!body) return;
  body->GetFixtureList()->SetFriction(material.friction);
  body->GetFixtureList()->SetRestitution(material.bounciness);
}

void Collider::SetCollides(bool newCollides) {
  collides = newCollides;
  if (!body) return;
  b2Filter filter;
  // With an empty mask the fixture matches no category, so Box2D makes no contact for it.
  if (!collides) filter.maskBits = 0;
  body->GetFixtureList()->SetFilterData(filter);
}

void Collider::OnEnable() {
  if (!world) world = WorldAbove(object);
  ++life;
  CreateBody();
}

void Collider::OnDisable() { DestroyBody(); }

void Collider::Rebuild() {
  // While switched off, the stored shape is enough: CreateBody reads it on the next enable.
  if (!body) return;
  DestroyBody();
  CreateBody();
}

void Collider::CreateBody() {
  const Affine pose = ParentToPhysics() * Affine::From(object.position, object.rotation, {1, 1});
  b2BodyDef definition;
  definition.position = ToBox2D(pose.origin);
  definition.angle = std::atan2(pose.xAxis.y, pose.xAxis.x);
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body = world->world->CreateBody(&definition);

  AddFixture(*body, shape, options.material).SetSensor(options.isTrigger);
  // A new fixture starts with the default filter, so the setting has to be applied again.
  if (!collides) SetCollides(false);
  Prepare(*body);
  if (IsMoving()) world->moving.push_back(this);
}

void Collider::DestroyBody() {
  b2Body* old = std::exchange(body, nullptr);
  if (!old || !world) return;
  // Cleared before the body is destroyed, because that ends its contacts and the listener would
  // otherwise look this collider up.
  old->GetUserData().pointer = 0;
  world->world->DestroyBody(old);
  std::erase(world->moving, this);
}

void Collider::Prepare(b2Body& created) {
  if (options.followsObject) created.SetType(b2_kinematicBody);
}

// Given the speed that gets it there, so that it pushes what is in its way instead of landing inside it.
void Collider::ReadObject() {
  const Vec2 wanted = ParentToPhysics() * object.position;
  // Half a unit to go in a tick of 0.02 seconds gives 25 units a second, and the substeps together
  // cover the distance.
  body->SetLinearVelocity(ToBox2D((wanted - FromBox2D(body->GetPosition())) / Time::Delta));
}

Affine Collider::ParentToPhysics() const {
  Affine map;
  // Stops below the world's object, whose own placement must not affect the simulation.
  for (const Object* above = object.Parent(); above != &world->object; above = above->Parent()) {
    map = Affine::From(above->position, above->rotation, above->scale) * map;
  }
  return map;
}

Vec2 Body::Velocity() const { return body ? FromBox2D(body->GetLinearVelocity()) : Vec2{0, 0}; }

void Body::SetVelocity(Vec2 velocity) {
  if (body) body->SetLinearVelocity(ToBox2D(velocity));
}

void Body::AddImpulse(Vec2 impulse) {
  if (body) body->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

void Body::AddForce(Vec2 force) {
  if (body && force != Vec2{0, 0}) body->ApplyForceToCenter(ToBox2D(force), true);
}

void Body::Prepare(b2Body& created) {
  created.SetType(b2_dynamicBody);
  // At density 1 the mass equals the area, so an area of 2 and a wanted mass of 3 give density
  // 1.5. ResetMassData then applies it.
  created.GetFixtureList()->SetDensity(options.mass / created.GetMass());
  created.ResetMassData();
  created.SetGravityScale(options.gravityScale);
  created.SetLinearDamping(options.linearDamping);
  created.SetAngularDamping(options.angularDamping);
  // Keeps the first ReadObject from taking the starting position for a move by the game.
  writtenPosition = object.position;
}

void Body::ReadObject() {
  if (object.position != writtenPosition) {
    body->SetTransform(ToBox2D(ParentToPhysics() * object.position), body->GetAngle());
    // A sleeping body would otherwise stay hanging where it was put.
    body->SetAwake(true);
  }
  if (options.maxSpeed <= 0) return;
  const float speed = glm::length(Velocity());
  // Scaling keeps the direction: at speed 8 with a limit of 5, both components shrink by 0.625.
  if (speed > options.maxSpeed) SetVelocity(Velocity() * (options.maxSpeed / speed));
}

void Body::WriteObject() {
  object.position = writtenPosition = ParentToPhysics().Inverse() * FromBox2D(body->GetPosition());
  if (options.turnsObject) object.rotation = Degrees(body->GetAngle());
}

}  // namespace drophop
