#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace drophop {

// Pushes every body inside the trigger on its object, with a force that swells and dies down.
class WindComponent : public Component {
 public:
  // At full strength.
  Vec2 Force{0, 0};
  Vec2 currentForce{0, 0};
  // In order of entry.
  std::vector<Handle<Body>> objects;

  void StartWind() { RampTo(Force, 2); }
  void StopWind() { RampTo({0, 0}, 1); }

 private:
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void RampTo(Vec2 force, float seconds);

  Tween windTweener;
};

}  // namespace drophop
