#include "ui/ticker/barrage_time.h"

#include <fmt/core.h>

#include "platform/time/clock.h"

namespace drophop {

int64_t BarrageTime::DateTimeConvertTimeStamp(DateTime local) {
  const int64_t seconds = (local - DateTime()).milliseconds / 1000;
  return seconds - Clock::ZoneOffset(seconds - Clock::ZoneOffset(seconds));
}

std::string BarrageTime::DateDiff(DateTime a, DateTime b) {
  const TimeSpan span = a < b ? b - a : a - b;
  return fmt::format("{}天{}小时{}分钟{}秒", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace drophop
