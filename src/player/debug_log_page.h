#pragma once

#include "platform/ui/text.h"

namespace drophop {

namespace ScratchCard {
struct LimitConfig;
}

// The optional debug overlay: lines that other parts of the game fill. Test `ins` before every use.
class DebugLogPage : public Component {
 public:
  static inline Handle<DebugLogPage> ins;

  // Whether the overlay is there and makes the game take today from the device instead of the server.
  static bool UsesLocalTime() { return ins && ins->isUseLocalTime; }

  bool isUseLocalTime = false;
  Handle<Text> TypeABText, HoleText, Give10ballText, moneybuyballText, buyBallAngelText, LoginDayText;
  Handle<Text> OnHookeTimeText, NoClickTimeText;
  Handle<Text> Hole1, Hole2, Hole3;
  Handle<Text> prizeTimesText, maxConfigText, adText, slotMachineTypeText;

  void ShowLimits(const ScratchCard::LimitConfig& limits);

 private:
  void Awake() override { ins = this; }
  void Start() override { StartRoutine(ShowFirstLimits()); }
  Routine ShowFirstLimits();
};

}  // namespace drophop
