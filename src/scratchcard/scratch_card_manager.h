#pragma once

#include "foundation/helpers/gain_in_flight.h"
#include "platform/tween/animator.h"
#include "platform/ui/button.h"
#include "scratchcard/records.h"

namespace drophop::ScratchCard {

enum class GameView { EnterView, ActivityView };

// The activity's entrance on the main screen, and its bookkeeping.
class ScratchCardManager : public Component {
 public:
  static inline Handle<ScratchCardManager> ins;

  ScratchCardManager() { ins = this; }

  // Hidden until it is unlocked. Its object also carries an `Animator`.
  Handle<Button> enterBtn;
  Handle<Object> freeText, light, hand;
  GameView gameView = GameView::EnterView;
  bool isEnterOpen = false;

  // It has been unlocked, and the activity can run.
  static bool IsEnterAvailable();
  void OpenEnter() { SetEnterOpen(true); }
  void CloseEnter() { SetEnterOpen(false); }
  // Grey and locked for the settlement, and back again.
  void ForbiddenEnter();
  void ReOpenEnter();
  void SwitchFreeText();

  void AddCurRemainingUseTime(int addValue);
  void AddTodayRemainingUseTimes(int addValue);
  // At once. A gain counts towards the cap of its kind, and no balance falls below 0.
  static void AddCoin(int addValue);
  static void AddMoney(int addValue);
  static void AddPoint(int addValue);
  // A card's prize, owed from the moment that the use that opens it is spent; empty for a prize that pays nothing.
  static GainInFlight PrizeGain(const Reward& reward);
  // Shows a revealed card's prize, and lands its gain when its icons have landed.
  static void AddPrize(const Reward& reward, GainInFlight gain);

 private:
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override { TaSetScratchCardUserProperties(); }

  Routine ShowEnter();
  Routine ShowEnterEffect();
  void ClickEvent();
  void SetEnterOpen(bool isOpen);
  void SetEnterLocked(bool isLocked);
  static void TaSetScratchCardUserProperties();

  RoutineHandle unlocking;
};

}  // namespace drophop::ScratchCard
