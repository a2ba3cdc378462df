#pragma once

#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"

namespace drophop {

// The gate that travels to and fro under the slot machine. A ball that falls through it starts a spin.
class StartMachineSlotsController : public Component {
 public:
  Handle<ParticleSystem> psLight;
  // The endless tween that carries it.
  Tween travel;

  void StartMachineSlotsSlowDown() { travel.SetTimeScale(0.5f); }
  void StopMachineSlotsSlowDown() { travel.SetTimeScale(1); }

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace drophop
