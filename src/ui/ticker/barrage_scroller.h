#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/time/date_time.h"

namespace drophop {

// The line and the motion of a cash-out ticker. Its owner strings the cycle together, and decides the times and the
// tail:
//
//   for (;;) {
//     co_await scroller.Open();
//     co_await scroller.ShowLines(timeList);
//     scroller.Close();
//     co_await Seconds(pause);
//   }
struct BarrageScroller {
  // Holds nothing but the lines, and clips them.
  Handle<Object> barragePanel;
  // Its own object carries the `Text`.
  Template barrageTextPrefabs;
  // As it is shown: "$100".
  std::string amount;

  // A line with a freshly invented ID.
  std::string Line(DateTime time) const;
  // Unfolds the empty panel, and ends when the first line is due.
  Routine Open() const;
  // One line for each time; ends when the last has left. The list must outlive the routine, and may change meanwhile.
  Routine ShowLines(const std::vector<DateTime>& timeList) const;
  // Starts to fold the panel away.
  void Close() const;
  // Removes the lines of a cycle that was cut short, and hides the panel at once.
  void Clear() const;
};

}  // namespace drophop
