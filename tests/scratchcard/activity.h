#pragma once

#include <nlohmann/json.hpp>

#include "platform/ui/display.h"
#include "scratchcard/cards/card_manager.h"
#include "scratchcard/data_manager.h"
#include "support/returning_player.h"

namespace drophop::ScratchCard {

// A player who has unlocked the activity, ten hours into the first day of a period.
class Activity : public ReturningPlayer {
 protected:
  using Store = DataManager;

  static constexpr double Day = 24 * 3600, ToMidnight = 14 * 3600, ToPeriodEnd = ToMidnight + 2 * Day;

  void Arrive() {
    Store::IsShowCardEnter.Set(true);
    Play();
    Wait(1);
  }
  void Enter() {
    Tap("enterBtn");
    Wait(1.1);
  }
  void Leave() {
    Tap("ScratchCardUI/backBtn");
    Wait(1.1);
  }
  // The game is in the background meanwhile.
  void BeAway(double seconds) {
    driver->SetFocus(false);
    driver->device.clock.Move(seconds);
    driver->SetFocus(true);
    Wait(1);
  }

  static Card& TopCard() { return CardManager::ins->CurUseCard(); }
  static void Rig(rewardType type, int num, int prizeCount = 8) {
    TopCard().prizeReward = {.prizeCount = prizeCount, .type = type, .num = num, .icon = 1};
  }
  // Each stroke clears a band across the foil; the fourth takes it past the threshold.
  void Scratch(int firstStroke = 0, int strokes = 4) {
    const Affine toPixels = Display::CanvasToWindow() * TopCard().scratchers->object.ToWorld();
    for (int stroke = firstStroke; stroke < firstStroke + strokes; ++stroke) {
      const float y = 270 - 135 * static_cast<float>(stroke);
      driver->Drag(toPixels * Vec2{-360, y}, toPixels * Vec2{360, y}, 0.5);
    }
  }
  void Continue() {
    ASSERT_TRUE(WaitUntil([this] { return Sees("rewardUI/btnContinue"); }, 10));
    Tap("rewardUI/btnContinue");
    Wait(1.5);
  }
  void PlayCard() {
    Scratch();
    Continue();
  }
};

}  // namespace drophop::ScratchCard
