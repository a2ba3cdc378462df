#pragma once

#include <cstdint>

#include "platform/standins/journal.h"

namespace drophop {

// Stands in for the phone's vibrator.
struct Vibrator {
  static void Vibrate(int64_t milliseconds) {
    Journal::Record("vibration", "vibrate", "", {{"milliseconds", milliseconds}});
  }
};

}  // namespace drophop
