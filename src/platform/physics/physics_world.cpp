/*
 * Runs the Box2D world for one tick and reports its contacts to components. Simulate reads the
 * moving colliders, takes the substeps, writes the results back and delivers the contacts last.
 * During a step the listener only records events, each with the life number both colliders had at
 * that moment. Delivery compares those numbers again, so an event whose collider has since been
 * switched off, or off and on again, is skipped.
 */
#include "platform/physics/physics_world.h"

#include "platform/core/error.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider.h"

namespace drophop {
namespace {

Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

// Box2D forbids changes to its world during a step, so contacts wait here until the step is over.
class PhysicsWorld::ContactQueue : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    // A sensor has no contact points or closing speed to compute, so only the meeting is recorded.
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return Queue(Kind::Enter, *contact);
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // The normal points from A to B, so the projection is positive while they approach: A at 3
    // along it and B at -1 against it close at 4. Spin is left out, as these are the velocities of
    // the centres.
    const b2Vec2 closing =
        contact->GetFixtureA()->GetBody()->GetLinearVelocity() - contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    Queue(Kind::Collision, *contact, FromBox2D(manifold.points[0]), b2Dot(closing, manifold.normal));
  }

  void EndContact(b2Contact* contact) override {
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) Queue(Kind::Exit, *contact);
  }

  void Deliver(const Object& worldObject) {
    if (events.empty()) return;
    const Affine toWorld = worldObject.ToWorld();
    // By index and by value: a handler that switches a collider off ends contacts, which adds to the queue.
    for (size_t i = 0; i < events.size(); ++i) {
      Event event = events[i];
      // Box2D works in the space of the world's object, while handlers expect the scene's world
      // space. The speed is passed on unconverted.
      event.point = toWorld * event.point;
      Tell(event, event.a, event.b);
      Tell(event, event.b, event.a);
    }
    events.clear();
  }

 private:
  enum class Kind { Collision, Enter, Exit };

  struct Party {
    Handle<Collider> collider;
    uint32_t life;

    bool IsPresent() const { return collider && collider->IsLive() && collider->Life() == life; }
  };

  struct Event {
    Kind kind;
    Party a, b;
    Vec2 point;
    float speed;
  };

  void Queue(Kind kind, b2Contact& contact, Vec2 point = {}, float speed = 0) {
    Collider* a = ColliderOf(contact.GetFixtureA());
    Collider* b = ColliderOf(contact.GetFixtureB());
    // A body being destroyed has already lost its pointer, so switching a collider off reports no
    // exit to either side.
    if (a && b) events.push_back({kind, {a, a->Life()}, {b, b->Life()}, point, speed});
  }

  static void Tell(const Event& event, const Party& self, const Party& other) {
    // Everything is checked again for each component, since the handler before it may have
    // switched off a collider or changed the component list.
    for (size_t i = 0; self.IsPresent() && other.IsPresent() && i < self.collider->object.Components().size(); ++i) {
      Component& component = *self.collider->object.Components()[i];
      if (!component.IsLive()) continue;
      Guarded([&] {
        switch (event.kind) {
          case Kind::Collision: return component.OnCollisionEnter({*other.collider, event.point, event.speed});
          case Kind::Enter: return component.OnTriggerEnter(*other.collider);
          case Kind::Exit: return component.OnTriggerExit(*other.collider);
        }
      });
    }
  }

  std::vector<Event> events;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : contacts(std::make_unique<ContactQueue>()), world(std::make_unique<b2World>(ToBox2D(gravity))) {
  // Box2D keeps only a raw pointer. The queue is declared before the world and therefore outlives
  // it.
  world->SetContactListener(contacts.get());
  // Forces must last through all the substeps; Simulate clears them once, after the last.
  world->SetAutoClearForces(false);
}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const { return FromBox2D(world->GetGravity()); }

void PhysicsWorld::Simulate() {
  for (Collider* collider : moving) collider->ReadObject();
  for (int i = 0; i < substeps; ++i) {
    // Substeps divide the tick without lengthening it: four of them in a tick of 0.02 seconds take
    // 0.005 each.
    world->Step(Time::Delta / static_cast<float>(substeps), VelocityIterations, PositionIterations);
  }
  world->ClearForces();
  for (Collider* collider : moving) collider->WriteObject();
  // Handlers may switch colliders on or off, which changes `moving`, so this must follow both
  // loops over it.
  contacts->Deliver(object);
}

}  // namespace drophop
