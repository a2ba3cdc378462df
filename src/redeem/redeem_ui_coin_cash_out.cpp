/*
 * Takes an application for the coin gift card: the submit tap checks both fields, then a routine
 * holds the form behind its spinner, takes the price and closes the page. The routine sets
 * `Applied_Coin`, which the submit tap reads, so later taps end at once. Showing the page first
 * clears the tip and the spinner that an earlier visit may have left.
 */
#include "redeem/redeem_ui_coin_cash_out.h"

#include <algorithm>

#include "board/game_manager.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/random.h"
#include "platform/text/pattern.h"
#include "player/player_data_manager.h"
#include "redeem/redeem_common.h"
#include "redeem/redeem_ui.h"
#include "services/q_sdk.h"
#include "ui/tips_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

constexpr int Price = GameManager::CoinCashOut;

bool IsEmail(std::string_view text) {
  static const Pattern address(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)");
  return address.IsMatch(text);
}

void ReportStep(std::string_view step) { Q_SDK::EventLog(EVENTLOG::RedeemUI, "CashOutUI", step); }

}  // namespace

bool RedeemUI_Coin_CashOut::CustomShow() {
  InfoPage::CustomShow();
  tips->Destroy();
  StopSpinner();
  return true;
}

void RedeemUI_Coin_CashOut::OnBtnSubmit() {
  // One application, ever: also while the first waits, and while the form fades after it.
  if (loading->IsActive() || Player::Applied_Coin.Get()) return;
  Q_SDK::ButtonTap("btn_submit", SceneName);
  ReportStep("ClickSubmit");
  if (!IsEmail(if_email->GetText())) return redeem::PopTip(*tips, "The email is entered incorrectly");
  if (if_paypal->GetText().empty()) return redeem::PopTip(*tips, "The paypal is entered incorrectly");
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  StartRoutine(Loading());
}

void RedeemUI_Coin_CashOut::OnBtnClose() {
  Tapped("btn_close");
  ReportStep("ClickClose");
  Hide();
  RedeemUI::ins->RefreshUI();
}

Routine RedeemUI_Coin_CashOut::Loading() {
  loading->SetActive(true);
  tween::RotateBy(loading->Child(0), -360, 3).SetEase(Ease::Linear).SetLoops(Endless);
  co_await Seconds(Random::Float(1, 3));

  ReportStep("SubmitComplete");
  Player::Applied_Coin.Set(true);
  // Raising the balance to at least the price first keeps the result from going negative: 300
  // coins above the price leave 300, and a balance below it leaves 0.
  Player::Coin.Set(std::max(Player::Coin.Get(), Price) - Price);
  GameManager::ins->AddCoin(0, "InitUI");
  StopSpinner();
  Hide();
  RedeemUI::ins->RefreshUI();
  UIManager::ins->tipsUI->Show("SUBMIT COMPLETE!", 3);
  redeem::ReportRedemption(Price, "Coin", Player::CoinRedeemTime.Get());
  Q_SDK::TaSetUserPropertiesAdd({{"redeem_amount", Price}, {"redeem_nums", 1}});
}

void RedeemUI_Coin_CashOut::StopSpinner() {
  loading->SetActive(false);
  tween::Kill(loading->Child(0));
}

}  // namespace drophop
