/*
 * Keeps the counters equal to the stored balances by rereading the player data whenever a change
 * event arrives; only the ball countdown takes its number from the event itself. The cash-out
 * hints run one after the other in a routine. The buttons report the tap and play a click before
 * they open a page.
 */
#include "ui/display_currency.h"

#include "board/game_manager.h"
#include "board/powerups/btn_ad_type.h"
#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "player/player_data_manager.h"
#include "services/q_sdk.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

// In cents, as DollarsText takes them: 10'000 is $100.
constexpr int64_t MoneyCashOut = 10'000;
constexpr auto ButtonScene = "rediviScene";

std::string HintText(const std::string& missing) { return "Need more " + missing + " coin to cash out"; }

void PlayClick() { Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick); }

}  // namespace

void DisplayCurrency::OnCreate() {
  auto& bus = Q_EventManager::Instance();
  bus.AddEventListener(Q_EventID::ChangeCoin, this, &DisplayCurrency::RefreshCoin);
  bus.AddEventListener(Q_EventID::ChangeMoney, this, &DisplayCurrency::RefreshMoney);
  bus.AddEventListener(Q_EventID::ChangeAddBallCd, this, &DisplayCurrency::RefreshBallCd);
  bus.AddEventListener(Q_EventID::ChangeBall, this, &DisplayCurrency::RefreshBall);
  // The events only tell of changes, so the first values are filled in here. The countdown has no
  // stored value to read and waits for its first event.
  RefreshCoin();
  RefreshMoney();
  RefreshBall();
}

void DisplayCurrency::RefreshCoin(const Q_Event&) { txtCoin->text = GroupedText(Player::Coin.Get()); }

void DisplayCurrency::RefreshMoney(const Q_Event&) { txtMoney->text = DollarsText(Player::Money.Get()); }

void DisplayCurrency::RefreshBall(const Q_Event&) { txtBall->text = std::to_string(Player::Ball.Get()); }

void DisplayCurrency::RefreshBallCd(const Q_Event& event) {
  txtBallCd->text = fmt::format("Next in: {}s", event.m_eventParams.int_param1);
}

void DisplayCurrency::ShowSmallCashOutTip() {
  StartRoutine(PlayHints());
  Q_SDK::TaEventLog("showSmallCashOutTip", {{"showTimes", Player::ShowSmallCashOutTip.Add(1)}});
}

Routine DisplayCurrency::PlayHints() {
  // Each text is made just before its hint unfolds, so the money hint counts gains made during the
  // coin hint. With 2,500 cents in hand, 7,500 are missing, which is $75.
  txtCoinTip->text = HintText(GroupedText(double{GameManager::CoinCashOut} - Player::Coin.Get()));
  co_await PlayHint(nodeCoinTip);
  txtMoneyTip->text = HintText(DollarsText(MoneyCashOut - Player::Money.Get()));
  co_await PlayHint(nodeMoneyTip);
}

// One hint takes 0.5 + 3 + 0.5 = 4 seconds, so the pair takes about 8.
Routine DisplayCurrency::PlayHint(Handle<Vrex::Node> hint) {
  constexpr float FoldedScale = 0.1f;
  constexpr float FoldSeconds = 0.5f;
  constexpr float ReadingSeconds = 3;

  hint->Create().SetScale(FoldedScale);
  tween::Scale(hint->object, 1, FoldSeconds);
  // The tween isn't awaited, so this wait has to cover the unfolding as well as the reading.
  co_await Seconds(FoldSeconds + ReadingSeconds);
  tween::Scale(hint->object, FoldedScale, FoldSeconds);
  co_await Seconds(FoldSeconds);
  hint->Destroy();
}

// Coins and money open the same redeem page; the argument tells it which counter was tapped.
void DisplayCurrency::OnBtnCoin() {
  Q_SDK::ButtonTap("coin", ButtonScene);
  PlayClick();
  UIManager::ins->OpenRedeemUI("click_coin");
}

void DisplayCurrency::OnBtnMoney() {
  Q_SDK::ButtonTap("money", ButtonScene);
  PlayClick();
  UIManager::ins->OpenRedeemUI("click_money");
}

void DisplayCurrency::OnBtnBall() {
  Q_SDK::ButtonTap("btnBall", ButtonScene);
  Q_SDK::FunctionTrigger("btnBall", "ShowAdGetBallPage");
  PlayClick();
  UIManager::ins->ShowAdDialogUI(BtnAdType::AddBall, "freeBall_click_plus");
}

}  // namespace drophop
