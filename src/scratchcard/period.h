#pragma once

#include <string>

#include "platform/time/date_time.h"

namespace drophop::ScratchCard {

// One run of the activity, from midnight to midnight. Its end instant still belongs to it.
struct Period {
  static constexpr int Days = 3;
  static constexpr int LockOutMinutes = 5;

  DateTime start, end;

  static Period Stored();
  void Store() const;

  // The period that holds a time after this one's end.
  Period RolledTo(DateTime time) const;
  // Whether the period before is still being settled.
  bool IsLockedAt(DateTime time) const { return time < start.AddMinutes(LockOutMinutes); }
  // From 1; 0 at the very instant of the start.
  int DayIndexAt(DateTime time) const { return Days - (end - time).Days(); }

  // The first and the last day.
  std::string DatesText() const;
  std::string RemainingTextAt(DateTime time) const;
};

}  // namespace drophop::ScratchCard
