#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.h"

class b2World;

namespace drophop {

// Two colliders have begun to touch.
struct Contact {
  Collider& other;
  // World units.
  Vec2 point;
  // How fast they were closing, in world units a second.
  float speed;
};

// Simulates the colliders below its object, in that object's own space: moving the object moves the whole world and
// disturbs nothing in it. While the object is inactive the world does no work.
class PhysicsWorld : public Component {
 public:
  explicit PhysicsWorld(Vec2 gravity);
  ~PhysicsWorld() override;

  // Steps within one tick; more keep fast, crowded bodies from sinking into each other.
  int substeps = 1;

  Vec2 Gravity() const;

 private:
  friend class Collider;
  class ContactQueue;

  void Simulate() override;

  std::unique_ptr<ContactQueue> contacts;
  std::unique_ptr<b2World> world;
  // The live colliders that can move, in the order in which they came to life.
  std::vector<Collider*> moving;
};

}  // namespace drophop
