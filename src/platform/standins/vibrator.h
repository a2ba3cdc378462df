#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/standins/journal.h"

namespace drophop {

// Stands in for the phone's vibrator.
struct Vibrator {
  static void Vibrate(int64_t milliseconds) {
    Journal::Record("vibration", "vibrate", "", {{"milliseconds", milliseconds}});
  }

  // Pauses and buzzes by turns, in milliseconds, going on again from the index `repeat` unless that is -1.
  static void Vibrate(std::span<const int64_t> pattern, int repeat) {
    std::string steps;
    for (const int64_t step : pattern) steps += (steps.empty() ? "" : ",") + std::to_string(step);
    Journal::Record("vibration", "vibrate", "", {{"pattern", steps}, {"repeat", repeat}});
  }

  static void Cancel() { Journal::Record("vibration", "cancel"); }
};

}  // namespace drophop
