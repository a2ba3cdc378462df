/*
 * Runs the redeem page, which shows the balances and lets the player apply for a prize with coins,
 * money or the powerball ticket. Showing the page fills in the texts and subscribes to the three
 * balance events, so that they stay current while it is open. The coin button has three outcomes,
 * the money button only ever shows a tip, and the powerball button opens a page of its own.
 */
#include "redeem/redeem_ui.h"

#include "board/game_manager.h"
#include "foundation/helpers/numbers.h"
#include "player/player_data_manager.h"
#include "redeem/power_ball_ui.h"
#include "redeem/redeem_common.h"
#include "redeem/redeem_ui_coin_cash_out.h"
#include "redeem/redeem_ui_congratulations.h"
#include "services/q_sdk.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

constexpr int64_t MoneyCashOut = 10000;  // cents; the balance stops one short of it
constexpr float CoinTipY = 105, MoneyTipY = -85;

}  // namespace

bool RedeemUI::CustomShow() {
  InfoPage::CustomShow();
  nodeTips->Destroy();
  // Going from 1 to 1 in no time ends any scaling still under way and puts the page at full size.
  ScaleContent(1, 1, 0);
  RefreshUI();
  for (const Q_EventID event : {Q_EventID::ChangeCoin, Q_EventID::ChangeMoney, Q_EventID::ChangeBall}) {
    Q_EventManager::Instance().AddEventListener(event, this, &RedeemUI::OnBalanceChanged);
  }
  return true;
}

void RedeemUI::RefreshUI() {
  // Once an application has been made, the row shows its state in place of the balance; the
  // counter filled by UpdateAllAssetText still shows the number.
  txtCoin->text = Player::Applied_Coin.Get() ? "In Progress" : GroupedText(Player::Coin.Get());
  txtMoney->text = DollarsText(Player::Money.Get());
  txtPowerball->text = fmt::format("VimboBall:{}/6", Player::BlColorBallProgress.Get());
  UpdateAllAssetText();
}

void RedeemUI::UpdateAllAssetText() {
  coinText->text = std::to_string(Player::Coin.Get());
  moneyText->text = DollarsText(Player::Money.Get());
  ballText->text = std::to_string(Player::Ball.Get());
}

void RedeemUI::OnBtnClose() {
  InfoPage::OnBtnClose();
  Q_SDK::TaSetUserProperties({{"cumulativeUseTurnplateTimes", Player::CumulativeUseTurnplateTimes.Get()}});
  // Closing the page also hands control back to the main game.
  GameManager::ins->InMainGame();
}

void RedeemUI::OnBtnCoin() {
  Tapped("btnCoin");
  const int64_t missing = int64_t{GameManager::CoinCashOut} - Player::Coin.Get();
  // The application is checked before the balance, so a player who has applied gets the same
  // answer however many coins are left.
  if (Player::Applied_Coin.Get()) {
    UIManager::ins->popups.redeemUI_Congratulations->Show();
    Q_SDK::EventLog(EVENTLOG::RedeemUI, "CongratulationsUI", "Open");
  } else if (missing > 0) {
    ShowTips("You still need at least " + GroupedText(static_cast<double>(missing)) +
                 " tokens to redeem an Amazon gift card.",
             CoinTipY);
  } else {
    UIManager::ins->popups.redeemUI_Coin_CashOut->Show();
    Q_SDK::EventLog(EVENTLOG::RedeemUI, "CashOutUI", "Open");
  }
  Q_SDK::EventLog(EVENTLOG::RedeemUI, "click", "coin");
}

void RedeemUI::OnBtnMoney() {
  Tapped("btnMoney");
  // With 2500 cents saved, the tip is given 10000 - 2500 = 7500. As the balance stays below the
  // limit, the difference is at least one cent and no case for a full balance is needed.
  ShowTips("You need " + DollarsText(MoneyCashOut - Player::Money.Get()) + " more coins to cash out $100", MoneyTipY);
  Q_SDK::EventLog(EVENTLOG::RedeemUI, "click", "money");
}

void RedeemUI::OnBtnPowerBall() {
  Tapped("btnPowerBall");
  UIManager::ins->popups.powerBallUI->Show();
  Q_SDK::EventLog(EVENTLOG::RedeemUI, "click", "powerball");
  Q_SDK::EventLog(EVENTLOG::PowerballRedeemUI, "open_from", "RedeemUiClickPowerBallBtn");
}

void RedeemUI::ShowTips(std::string txt, float y) {
  // One bubble serves both rows, so it is moved to the height of the tapped one before it pops up.
  nodeTips->SetPositionY(y);
  redeem::PopTip(*nodeTips, std::move(txt));
}

void RedeemUI::ScaleContent(float from, float to, float time) {
  // A tween still running would go on writing the scale and undo the starting value.
  tween::Kill(*BG);
  BG->SetScale(from);
  tween::Scale(*BG, to, time);
}

}  // namespace drophop
