#pragma once

#include "foundation/nodes/node.h"

namespace drophop {

class Text;
struct Q_EventParams;

// The counters bar: the three balances, the countdown to the next free ball, and the two small cash-out hints.
class DisplayCurrency : public Vrex::Node {
 public:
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
};

}  // namespace drophop
