/*
 * Gives the time from the system clock, or from a fixed start plus counted ticks, and shifts
 * either by what Move has added up.
 */
#include "platform/time/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/scene/time.h"

namespace drophop {

Clock::Clock(std::optional<int64_t> simulatedStart) : simulatedStart(simulatedStart) { tzset(); }

int64_t Clock::UtcMillis() const {
  // Multiplying before dividing keeps parts of a second: at 50 ticks a second, 75 ticks make 1500
  // ms.
  if (simulatedStart) return *simulatedStart * 1000 + ticks * 1000 / TicksPerSecond + movedMillis;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::floor<std::chrono::milliseconds>(now).count() + movedMillis;
}

DateTime Clock::LocalNow() const {
  const int64_t now = UtcMillis();
  // The result carries no zone: 12:00 UTC with an offset of 3600 becomes 13:00.
  return DateTime() + TimeSpan{now + ZoneOffset(now / 1000) * int64_t{1000}};
}

int Clock::ZoneOffset(int64_t utcSeconds) {
  const std::time_t instant = utcSeconds;
  std::tm local{};
  return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::Move(double seconds) { movedMillis += std::llround(seconds * 1000); }

}  // namespace drophop
