#pragma once

#include <gtest/gtest.h>

#include "platform/scene/scene.h"

namespace drophop {

// An empty running scene.
class BareScene : public testing::Test {
 protected:
  // A new object at the top of the scene, with a component.
  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    return scene.Root().AddChild("spawned").Add<T>(std::forward<Args>(args)...);
  }

  void Wait(double seconds) {
    for (int64_t ticks = Time::TicksFor(seconds); ticks > 0; --ticks) scene.Tick();
  }

  Scene scene;
};

}  // namespace drophop
