#pragma once

#include <utility>

#include "platform/core/handlers.h"

namespace drophop {

// Runs `release` when the current scene ends, after its objects are gone.
void AtSceneEnd(Action release);

// Class-wide state that ends with the scene. Declare it static; the value is made on first use in each scene.
template <class T>
class SceneLocal {
 public:
  T& operator*() {
    if (!value) {
      value = new T();
      AtSceneEnd([this] { delete std::exchange(value, nullptr); });
    }
    return *value;
  }
  T* operator->() { return &**this; }

 private:
  T* value = nullptr;
};

}  // namespace drophop
