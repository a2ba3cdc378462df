#pragma once

#include "platform/scene/object.h"

namespace drophop {

// On the camera: switched on, it rattles the picture for a moment and switches itself off again.
class ShakeCamera : public Component {
 public:
  float shakeLevel = 2;
  float setShakeTime = 0.5f;
  // Jumps a second.
  float shakeFps = 45;
  // As a share of the screen.
  float shakeDelta = 0.005f;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Seconds left, and seconds since the last jump.
  float shakeTime = 0;
  float frameTime = 0;
};

}  // namespace drophop
