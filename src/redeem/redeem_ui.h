#pragma once

#include "foundation/events/q_event_manager.h"
#include "ui/pages/info_page.h"

namespace drophop {

// The redeem page: three cash-out entries over the prize wheel.
class RedeemUI : public InfoPage {
 public:
  static inline Handle<RedeemUI> ins;

  RedeemUI() : InfoPage("redeemScene") { ins = this; }

  // The labels of the entries.
  Handle<Text> txtCoin, txtMoney, txtPowerball;
  Handle<Vrex::Node> nodeTips;
  // The page's own counters: the icons that the wheel's prizes fly to, the balances, and where gains rise from.
  Handle<Object> coin, money, ball;
  Handle<Text> coinText, moneyText, ballText;
  Handle<Object> CoinsNumTextParent, MoneysNumTextParent, BallsNumTextParent;
  // All that makes way for the big wheel.
  Handle<Object> BG;

  void RefreshUI();
  void UpdateAllAssetText();
  void HideRedeemUI(float time) { ScaleContent(1, 0, time); }
  void ShowRedeemUI(float time) { ScaleContent(0, 1, time); }
  // Hides the page without going back to the board.
  void Close() { Hide(); }

  void OnBtnClose();
  void OnBtnCoin();
  void OnBtnMoney();
  void OnBtnPowerBall();

 private:
  bool CustomShow() override;
  void OnBalanceChanged(const Q_Event&) { RefreshUI(); }
  void ShowTips(std::string txt, float y);
  void ScaleContent(float from, float to, float time);
};

}  // namespace drophop
