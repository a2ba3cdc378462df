/*
 * Does the date arithmetic of the activity's runs: loading and saving the current one, rolling it
 * forward, and writing out its dates and the time left.
 */
#include "scratchcard/period.h"

#include <fmt/core.h>

#include <cmath>

#include "scratchcard/data_manager.h"

namespace drophop::ScratchCard {

Period Period::Stored() {
  return {DataManager::CurPeriodStartServerTime.Get(), DataManager::CurPeriodEndSeverTime.Get()};
}

void Period::Store() const {
  DataManager::CurPeriodStartServerTime.Set(start);
  DataManager::CurPeriodEndSeverTime.Set(end);
}

// Counted from the end alone, so that a roll also repairs a start that was unreadable.
Period Period::RolledTo(DateTime time) const {
  // With an end of 28 November, noon on the 29th is 1.5 / 3 = 0.5 periods late, rounded up to 1,
  // so the new end is 1 December.
  const double periods = std::ceil((time - end).TotalDays() / Days);
  const DateTime newEnd = end.AddDays(periods * Days).Date();
  return {newEnd.AddDays(-Days), newEnd};
}

std::string Period::DatesText() const {
  constexpr std::string_view Form = "MM/dd/yyyy";
  // The end is a midnight, so the last day is the one before: an end of 11/28 prints 11/27.
  return start.Format(Form) + "-" + end.AddDays(-1).Format(Form);
}

std::string Period::RemainingTextAt(DateTime time) const {
  const TimeSpan left = end - time;
  if (left.TotalHours() >= 1) return fmt::format("End in: {}h", static_cast<int64_t>(left.TotalHours()));
  if (left.Minutes() >= 1) return fmt::format("End in: {}min", left.Minutes());
  return fmt::format("End in: {}s", left.Seconds());
}

}  // namespace drophop::ScratchCard
