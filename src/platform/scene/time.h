#pragma once

#include <cstdint>

namespace drophop {

constexpr int TicksPerSecond = 60;

// Game time: it advances in whole ticks, and stands still while the game is suspended.
class Time {
 public:
  // The length of a tick, in seconds.
  static constexpr float Delta = 1.f / TicksPerSecond;

  static int64_t Tick() { return tick; }
  // Seconds since the scene was built.
  static double Now() { return static_cast<double>(tick) / TicksPerSecond; }
  // How many ticks a wait of that many seconds lasts: never less than one.
  static int64_t TicksFor(double seconds);

 private:
  friend class Scene;
  static inline int64_t tick = 0;
};

}  // namespace drophop
