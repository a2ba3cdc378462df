#pragma once

#include <string>
#include <vector>

#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace drophop {

// The board's heads-up display: its buttons, the tap that drops a ball, the first-run guide and the hints.
class MainGameUI : public Component {
 public:
  MainGameUI() { ins = this; }

  static inline Handle<MainGameUI> ins;

  // The powerball screen shows and hides the children "Tips" and "Light" of `btnPowerBall`.
  Handle<Button> btnPowerBall, btnRedeem, btnMore;
  std::vector<Handle<Object>> guide;
  Handle<CanvasGroup> moneyBigTips;
  Handle<ParticleSystem> moneyBigTipsFx;
  Handle<Object> moneyTips, coinsTips;
  // The board's ticker line, which gives way to a cash-out hint.
  Handle<CanvasGroup> ticker;
  // World markers of the side buttons; the third is the scratch-card entrance's.
  std::vector<Handle<Object>> IconWorldPos;
  Handle<Object> TurnplateBubble;
  // The screen point to which the scratch-card entrance flies.
  Vec2 cardEnterPos{0, 0};
  // A tap has dropped a ball in this run.
  bool isUseBall = false;

  void Show();
  void Hide();
  // One tap on the board: drops a ball under the pointer, or offers more when the stock is empty.
  void DropBall();
  // Each shows its tip only when the balance has reached a new step.
  void ShowMoneyCashOutTip();
  void ShowCoinCashOutTip();
  void ShowTurnplateBubbleAni(bool isFirst);
  void ShowMoneyBigTips(const std::string& collect);

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  void OnBtnPowerBall();
  void OnBtnRedeem();
  void OnBtnMore();
  void SetShown(bool isShown);
  void CalTodayUseBallCount();
  void OfferBalls();
  Routine SyncShowGuide();
  Routine TurnplateBubbleAni(bool isFirst);

  // Presses on an empty stock in this run.
  int clickScreenTimes = 0;
  RoutineHandle TurnplateBubbleAniCor;
};

}  // namespace drophop
