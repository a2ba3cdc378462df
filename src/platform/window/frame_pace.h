#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/scene/time.h"
#include "platform/window/window.h"

namespace drophop {

// The pace of a run in the window: ticks of exactly 1/60 s as they fall due, then a picture, then idle time until the
// next tick. A machine that falls further behind than a few ticks plays slower instead of ever less smoothly.
class FramePace {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration TickLength = Clock::duration(std::chrono::seconds(1)) / TicksPerSecond;
  static constexpr int MostTicksPerPicture = 6;

  // Runs `tick` for each tick that is due by now, at most `MostTicksPerPicture` times.
  template <class Tick>
  void RunDueTicks(Tick tick) {
    const Clock::time_point now = Clock::now();
    due = std::max(due, now - TickLength * (MostTicksPerPicture - 1));
    for (; due <= now; due += TickLength) tick();
  }
  // Lets the window prepare what may soon be shown, and sleeps until the next tick is due.
  void IdleUntilDue(Window& window) const {
    window.UseIdleTime(due);
    std::this_thread::sleep_until(due);
  }
  // Counts from now, as after a pause.
  void Restart() { due = Clock::now(); }

 private:
  Clock::time_point due = Clock::now();
};

}  // namespace drophop
