#include "platform/scene/time.h"

#include <algorithm>
#include <cmath>

namespace drophop {

int64_t Time::TicksFor(double seconds) {
  // 0.1f is a hair more than a tenth, and must still be six ticks.
  constexpr double Tolerance = 1e-3;
  constexpr double Forever = 1e15;
  if (!(seconds > 0)) return 1;
  return static_cast<int64_t>(std::clamp(std::ceil(seconds * TicksPerSecond - Tolerance), 1.0, Forever));
}

}  // namespace drophop
