// The half of `AdDialogUI` that sells balls for cents.

#include <algorithm>

#include "board/game_manager.h"
#include "board/powerups/ad_dialog_ui.h"
#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_ad_controller.h"
#include "services/q_sdk.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

// All in cents.
struct Price {
  int upToMoney, price;
};
// Sorted by `upToMoney`, as the binary search in `UpdateBuyBallMoney` needs. The bound belongs to
// its band: a balance of 4500 pays 50, 4501 pays 40 and 10000 pays 30.
constexpr Price Prices[] = {{4500, 50}, {7500, 40}, {10000, 30}};
constexpr int ShopOpensAt = 50;

constexpr float InterstitialGapSeconds = 15;

// The purchases that may pass between two interstitials.
int CalBuyBallInstertitialCount() {
  // Compared with `MoneyBuyBallIndex` by a strict `>`. The purchase that follows an interstitial
  // brings the index from 0 to 1, so with a result of 3, three more go through and raise it to 4,
  // and the next one is due for an advert.
  return Player::Money.Get() <= 7000 && Player::TodayUsedExchangeBallTimes.Get() <= 40 ? 3 : 2;
}

}  // namespace

// When this is false, `ChooseButtons` shows the plain video button instead of the two shop
// buttons.
bool AdDialogUI::IsShopOpen() {
  GameManager::ins->UpdateExchangeTimes_Price();
  return Player::TodayUsedExchangeBallTimes.Get() < GameManager::ins->todayMoneyExchangeBallTimes &&
         Player::Money.Get() >= ShopOpensAt && !RewardGiftSDK::IsRewardClosed();
}

bool AdDialogUI::IsShowBuyBallIntertitial() {
  const int folds = Player::TodayBuyBallUIFoldTimes.Get();
  // Up to the third login day, the counts 0, 1 and 2 all pass. Otherwise only even counts do, so 3
  // fails and 4 passes.
  return (Player::LoginDays.Get() <= 3 && folds < 3) || folds % 2 == 0;
}

void AdDialogUI::UpdateBuyBallMoney() {
  const int money = Player::Money.Get();
  const Price* band = std::ranges::lower_bound(Prices, money, {}, &Price::upToMoney);
  if (money >= 0 && band != std::end(Prices)) buyBallPrice = band->price;
  priceText->text = "$" + DollarsText(buyBallPrice);
}

void AdDialogUI::OnBtnBuyBalls() {
  btnBuy->DisableInteractions();
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  if (Player::Money.Get() <= buyBallPrice) return;

  Q_AdController& adverts = *Q_AdController::Instance;
  // Within 15 seconds of the shop's last interstitial, `canShowInterstitial` has to allow another;
  // after that the first flag is enough.
  const bool isAdvertDue = Player::MoneyBuyBallIndex.Get() > CalBuyBallInstertitialCount() &&
                           adverts.IsInterstitialVideoReady() &&
                           (buyBallIntertitialIsOver15 || adverts.canShowInterstitial);
  if (!isAdvertDue) return BuyBalls();

  Player::MoneyBuyBallIndex.Set(0);
  adverts.ShowBuyBallInterstitialAd(EnumInterstitial::BuyBall);
  adverts.onInterstitialError.Add(this, &AdDialogUI::InterstitialError);
  // The purchase waits for the interstitial to close, and the cents are taken only then.
  adverts.onInterstitialClose.Add(this, &AdDialogUI::InterstitialComplete);
  buyBallIntertitialIsOver15 = false;
  After(InterstitialGapSeconds, [this] { buyBallIntertitialIsOver15 = true; });
}

void AdDialogUI::InterstitialComplete() {
  Log::Error("<color=green>买球插屏+1</color>");
  DropInterstitialHandlers();
  BuyBalls();
}

// Both handlers go together, whichever event came. One left behind would answer a later
// interstitial, whose close would then buy balls again.
void AdDialogUI::DropInterstitialHandlers() {
  Q_AdController::Instance->onInterstitialError.RemoveAll(this);
  Q_AdController::Instance->onInterstitialClose.RemoveAll(this);
}

void AdDialogUI::BuyBalls() {
  constexpr std::string_view From = "costMoneyBuyBall";
  // Locked until the `AddBall` callback hides the dialog, so that a second tap can't pay twice.
  SetAllBtnEnabled(false);
  GameManager::ins->AddMoney(-buyBallPrice, From);
  GameManager::ins->AddBall(ShopBalls, true, From, GameManager::FromSlotMachine, [this] {
    Hide();
    Log::Error("<color=green> 0.5美金买球关闭页面</color> ");
  });
  // Sent before the counters below change: the number of purchases leaves this one out, and
  // `buyBallOpenPageTimes` still holds the shop openings since the last purchase.
  Q_SDK::TaEventLog("moneyExChangeBall", {{"todayMoneyBuyBallTimes", Player::TodayUsedExchangeBallTimes.Get()},
                                          {"buyBallOpenPageTimes", Player::BuyBallOpenPageTimes.Get()},
                                          {"curMoney", Player::Money.Get()},
                                          {"from", UIManager::ins->fromScene},
                                          {"curBall", Player::Ball.Get()},
                                          {"todayOnlineTime", Player::TodayOnlineTime.Get()},
                                          {"buyBallPrice", buyBallPrice}});
  // Counted in the tick that takes the cents, with the balls that are owed from then on: a run that ends before they
  // land still counts the purchase.
  Player::MoneyBuyBallIndex.Add(1);
  Player::TodayUsedExchangeBallTimes.Add(1);
  Player::BuyBallOpenPageTimes.Set(0);
}

}  // namespace drophop
