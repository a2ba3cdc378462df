#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/geometry.h"

namespace drophop {

// A small generator whose numbers are the same on every compiler and library.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state(seed) {}

  uint64_t Next();
  // From 0 up to, but not including, 1.
  double Value();
  // From `low` to `high`, both included.
  int Int(int low, int high);
  float Float(float low, float high);
  Vec2 InUnitCircle();

 private:
  uint64_t state;
};

// The game's one source of chance, seeded at launch. Drawing never touches it.
class Random {
 public:
  static void Seed(uint64_t seed) { stream = RandomStream(seed); }

  static uint64_t Bits() { return stream.Next(); }
  // From 0 up to, but not including, 1.
  static double Value() { return stream.Value(); }
  // From `low` to `high`, both included.
  static int Int(int low, int high) { return stream.Int(low, high); }
  static float Float(float low, float high) { return stream.Float(low, high); }
  static Vec2 InUnitCircle() { return stream.InUnitCircle(); }
  // A position in a list of `count` entries; throws when there is none.
  static size_t Index(size_t count);

  template <class List>
  static auto& Pick(List& list) {
    return list[Index(std::size(list))];
  }

 private:
  static inline RandomStream stream{0};
};

}  // namespace drophop
