#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/scene/object.h"

namespace drophop {

// What a pool of objects has made and the most it has had out at once. A pool keeps what it made, so the count of
// objects grows with it; beside these figures a reader can tell a pool at its peak from objects left behind.
class PoolGauge {
 public:
  virtual ~PoolGauge() = default;

  // The copies it holds, free or out, wherever in the scene they are now. A copy may have objects of its own below it.
  virtual std::vector<const Object*> Copies() const = 0;
  size_t Made() const { return Copies().size(); }
  // The most that were out at once.
  size_t Peak() const { return peak; }
  // The most copies it has call to hold: its peak, or as many as it made ahead of need on purpose.
  size_t Needed() const { return std::max(peak, ahead); }

 protected:
  void NoteOut(size_t out) { peak = std::max(peak, out); }
  // For a pool that grows before it is asked to, so as not to grow a little at a time: how many it means to hold.
  void NoteAhead(size_t copies) { ahead = std::max(ahead, copies); }
  // For a pool whose free copies are the inactive ones, of objects or of their components.
  template <class Handles>
  void NoteActive(const Handles& copies) {
    NoteOut(static_cast<size_t>(
        std::ranges::count_if(copies, [](const auto& copy) { return ObjectOf(*copy).IsActive(); })));
  }
  // The objects of handles to copies, leaving out any that is gone.
  template <class Handles>
  static std::vector<const Object*> ObjectsOf(const Handles& copies) {
    std::vector<const Object*> objects;
    for (const auto& copy : copies) {
      if (copy) objects.push_back(&ObjectOf(*copy));
    }
    return objects;
  }

 private:
  static const Object& ObjectOf(const Object& copy) { return copy; }
  static const Object& ObjectOf(const Component& copy) { return copy.object; }

  size_t peak = 0, ahead = 0;
};

}  // namespace drophop
