#pragma once

#include "board/angel/angel_ui.h"

namespace drophop {

// Sends the angel to a player who has left the board idle. Closing it plays an interstitial, and then pays a reward.
class AngelMgr : public Component {
 public:
  AngelMgr() { ins = this; }
  static inline Handle<AngelMgr> ins;

  Handle<AngelUI> angelUI;
  // The idle seconds that have to add up, and the seconds in a row without a tap or a page that must follow them.
  float onHookTimerIntervaln = 0, noClickTimeInterval = 0;
  // The parent of the effects that carry its blocks to the field, and their speed in world units a second.
  Handle<Object> effectHome;
  float effectMoveSpeed = 6;

  bool isAngelOpen() const { return angelUI->states.create; }
  // Whether the board is idle at this moment, and the player one whom the angel visits.
  bool IsOnHook() const;
  void SwitchAngelPage(bool isShow, AngelTriggerType type);
  void OnBtnClose();

 private:
  void Start() override;

  Routine OnHookAngelJudge();
  Routine ShowAngel();
  void CloseUI();
  void InterstitialComplete();
  // Ends a visit, paid or not, and waits for the next.
  void Dismiss();

  float onHoookTimer = 0, noClickTimer = 0;
  // The first and the second of the two waits is over.
  bool isShowInterstitialStep1 = false, isShowInterstitialStep2 = false;
  AngelTriggerType angelTriggerType = AngelTriggerType::OnHook;
  RoutineHandle showAngelPage;
  // Rewards granted in this run.
  int rewardTestTime = 0;
};

}  // namespace drophop
