#pragma once

#include "foundation/nodes/node.h"

namespace drophop {

class ParticleSystem;

// A particle effect that can live in a pool.
class EffNode : public Vrex::Node {
 public:
  Handle<ParticleSystem> particle;

  void Play();
  void Stop();
  // Plays in the middle of `tranParent`, and is released a second later.
  void PlayOnceDestory(Object& tranParent);
  // Plays where it is, and is released after `dt` seconds. Played again, it starts over.
  void PlayOnceStop(float dt);
};

}  // namespace drophop
