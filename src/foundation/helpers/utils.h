/*
 * Small shortcuts on scene objects; the activity setter calls through only when the state differs
 * from the one asked for.
 */
#pragma once

#include "platform/scene/object.h"

namespace drophop {

class Utils {
 public:
  template <class T>
  static T& GetOrAddComponent(Object& object) {
    return object.GetOrAdd<T>();
  }

  static void SetSelfActive(Object& object, bool active) {
    if (object.IsActive() != active) object.SetActive(active);
  }
};

}  // namespace drophop
