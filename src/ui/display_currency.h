#pragma once

#include "foundation/events/q_event_manager.h"
#include "foundation/nodes/node.h"

namespace drophop {

// The counters bar: the three balances, the countdown to the next free ball, and the two small cash-out hints.
class DisplayCurrency : public Vrex::Node {
 public:
  Handle<Button> btnCoin, btnMoney, btnBall;
  Handle<Text> txtCoin, txtMoney, txtBall, txtBallCd;
  // Where flying gains land.
  Handle<Object> coinIcon, moneyIcon, ballIcon;
  Handle<Vrex::Node> nodeCoinTip, nodeMoneyTip;
  Handle<Text> txtCoinTip, txtMoneyTip;

  // Tells how many coins are missing for a cash-out, then how much money.
  void ShowSmallCashOutTip();

  void OnBtnCoin();
  void OnBtnMoney();
  void OnBtnBall();

 private:
  void OnCreate() override;

  void RefreshCoin(const Q_Event& = {});
  void RefreshMoney(const Q_Event& = {});
  void RefreshBall(const Q_Event& = {});
  void RefreshBallCd(const Q_Event& event);
  Routine PlayHints();
  static Routine PlayHint(Handle<Vrex::Node> hint);
};

}  // namespace drophop
