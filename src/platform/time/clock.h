#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/one_at_a_time.h"
#include "platform/time/date_time.h"

namespace drophop {

// The device's clock and time zone. The real one follows the system; a simulated one moves by ticks alone.
class Clock : public OneAtATime<Clock> {
 public:
  // With a start, in seconds since 1970-01-01 00:00 UTC, the clock is simulated.
  explicit Clock(std::optional<int64_t> simulatedStart);

  // Since 1970-01-01 00:00 UTC.
  int64_t UtcMillis() const;
  int64_t UtcSeconds() const { return UtcMillis() / 1000; }
  DateTime LocalNow() const;
  // How many seconds the device's zone was, or will be, ahead of UTC at an instant.
  static int ZoneOffset(int64_t utcSeconds);

  void Tick() { ++ticks; }
  // Sets the clock forward, or back for a negative amount.
  void Move(double seconds);

 private:
  std::optional<int64_t> simulatedStart;
  int64_t ticks = 0;
  int64_t movedMillis = 0;
};

}  // namespace drophop
