#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/scene/object.h"

namespace drophop {

// What a pool of objects has made and the most it has had out at once. A pool keeps what it made, so the count of
// objects grows with it; beside these figures a reader can tell a pool at its peak from objects left behind.
class PoolGauge {
 public:
  virtual ~PoolGauge() = default;

  // How many copies it holds, free or out.
  virtual size_t Made() const = 0;
  // The most that were out at once.
  size_t Peak() const { return peak; }

 protected:
  void NoteOut(size_t out) { peak = std::max(peak, out); }
  // For a pool whose free copies are the inactive ones, of objects or of their components.
  template <class Handles>
  void NoteActive(const Handles& copies) {
    NoteOut(static_cast<size_t>(
        std::ranges::count_if(copies, [](const auto& copy) { return ObjectOf(*copy).IsActive(); })));
  }

 private:
  static const Object& ObjectOf(const Object& copy) { return copy; }
  static const Object& ObjectOf(const Component& copy) { return copy.object; }

  size_t peak = 0;
};

}  // namespace drophop
