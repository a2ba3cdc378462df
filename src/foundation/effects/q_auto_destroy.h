#pragma once

#include "platform/scene/object.h"

namespace drophop {

// Destroys its object some time after it starts.
class Q_AutoDestroy : public Component {
 public:
  explicit Q_AutoDestroy(float destroyTime) : destroyTime(destroyTime) {}

  // Seconds; negative for never.
  float destroyTime;
  // Optional: an effect that takes the object's place for a second.
  Template destroyFx;

 private:
  void Start() override;
  void DestroyNow();
};

}  // namespace drophop
