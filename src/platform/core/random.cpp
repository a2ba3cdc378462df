/*
 * Derives every kind of draw from one 64-bit step, `Next`, so the same seed and the same order of
 * calls give the same numbers.
 */
#include "platform/core/random.h"

#include <cmath>
#include <stdexcept>

namespace drophop {

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t z = state += 0x9E3779B97F4A7C15u;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9u;
  z = (z ^ z >> 27) * 0x94D049BB133111EBu;
  return z ^ z >> 31;
}

// The top 53 bits are as many as a double holds exactly, so the result never rounds up to 1.
double RandomStream::Value() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

int RandomStream::Int(int low, int high) {
  // Returns without a draw, which leaves the stream where it was.
  if (high <= low) return low;
  // Widened first, as the full range of int has 2^32 values.
  const auto count = static_cast<uint64_t>(int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

float RandomStream::Float(float low, float high) { return std::lerp(low, high, static_cast<float>(Value())); }

Vec2 RandomStream::InUnitCircle() {
  // The root spreads points evenly over the area; a plain radius would crowd them at the centre.
  const float radius = std::sqrt(Float(0, 1));
  return Direction(Float(0, 360)) * radius;
}

size_t Random::Index(size_t count) {
  if (count == 0) throw std::out_of_range("a random pick from an empty list");
  return stream.Next() % count;
}

}  // namespace drophop
