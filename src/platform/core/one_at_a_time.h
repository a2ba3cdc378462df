#pragma once

#include "platform/core/error.h"

namespace drophop {

// Base of the parts of a `Device`: the one that lives can be reached from anywhere as `T::Current()`.
template <class T>
class OneAtATime {
 public:
  OneAtATime(const OneAtATime&) = delete;
  OneAtATime& operator=(const OneAtATime&) = delete;

  static bool Exists() { return current != nullptr; }
  static T& Current() {
    if (!current) throw FatalError("no device is running");
    return static_cast<T&>(*current);
  }

 protected:
  OneAtATime() {
    if (current) throw FatalError("a device is running already");
    current = this;
  }
  ~OneAtATime() { current = nullptr; }

 private:
  static inline OneAtATime* current = nullptr;
};

}  // namespace drophop
