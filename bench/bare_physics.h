#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/core/random.h"
#include "platform/physics/physics_world.h"

namespace drophop::bench {

// The floor under a tick: a copy of a physics world's bodies in Box2D alone, stepped in the same way. A ball that has
// fallen out starts again at the top.
class BarePhysics {
 public:
  explicit BarePhysics(const PhysicsWorld& original);

  void Step();

 private:
  b2World world;
  int substeps;
  std::vector<b2Body*> balls;
  RandomStream whim{1};
};

}  // namespace drophop::bench
