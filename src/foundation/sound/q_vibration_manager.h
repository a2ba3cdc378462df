#pragma once

#include <span>

#include "foundation/helpers/singleton.h"
#include "platform/standins/vibrator.h"

namespace drophop {

// Short buzzes on the game's big moments.
class Q_VibrationManager : public Q_Singleton<Q_VibrationManager> {
 public:
  void Vibrate(int64_t milliseconds) { Vibrator::Vibrate(milliseconds); }
  void Vibrate(std::span<const int64_t> pattern, int repeat) { Vibrator::Vibrate(pattern, repeat); }
  void CancelVibrations() { Vibrator::Cancel(); }
};

}  // namespace drophop
