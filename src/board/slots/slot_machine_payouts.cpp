// The half of `SlotMachineManager` that pays the outcomes.

#include "board/balls/ball_manager.h"
#include "board/game_manager.h"
#include "board/obstacles/obstacle_manager.h"
#include "board/powerups/btn_ad_type.h"
#include "board/slots/slot_machine_manager.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "player/player_data_manager.h"
#include "services/q_ad_controller.h"
#include "services/q_sdk.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;
using Type = SlotMachineType;

constexpr int BigWinBalls = 20;
constexpr int FirstBigWinWithInterstitial = 4;
// Seconds from a big conversion to its balls. Flash coins have to fly to their places first.
constexpr double MoneyPause = 0.8, LightCoinPause = MoneyPause * 2.3;
constexpr size_t TimedDropSymbol = 1;
// World units to either side of the middle.
constexpr float TimedDropRange = 5;

float SecondsLeft(const Timer& timer) { return timer.Duration() - timer.Elapsed(); }

void OfferAnotherSpin(bool fromAd) {
  if (fromAd) return UIManager::ins->ShowSureToWinUI();
  UIManager::ins->ShowAdDialogUI(BtnAdType::OneMoreSlots, "");
  Q_SDK::FunctionTrigger("SlotMachineGetNull", "ShowAdPage");
}

void EnterPowerBall() {
  Q_SDK::FunctionTrigger("SlotMachine", "enterPowerBall");
  UIManager::ins->CloseAllDialogUI();
  Player::BlColorBallCd.Set("");
  GameManager::ins->InBlColorBallGame("slotMachine_inPowerball", false);
}

}  // namespace

// Starts the payouts and waits for none, so the machine can become free while a timed drop is
// still running. The switch has no default, which lets the compiler warn when a new type is left
// out.
void SlotMachineManager::Pay(bool fromAd) {
  ObstacleManager& field = *ObstacleManager::ins;
  const int addQty = currentReward.addQty;
  switch (currentReward.type) {
    case Type::Null: return OfferAnotherSpin(fromAd);
    case Type::EmptyToMoney: return field.EmptyToMoneyCount(addQty);
    case Type::Row4ToIceMoney: return field.Row4ToIceMoney();
    case Type::FixedPosToBoom: return field.slotMachineBoomReward();
    case Type::AddBall: return GameManager::ins->AddBall(addQty, true, "slotMachine", GameManager::FromSlotMachine);
    case Type::DropBall:
      if (currentReward.duration > 0) return DropBallsOverTime(addQty, currentReward.duration);
      return BallManager::ins->ScatterBalls(addQty);
    // Waiting spins that a video paid for survive this and hold until the board is back in view.
    case Type::InPowerBall: EnterPowerBall(); return ResetWaitSlotTime();
    case Type::AllToMoney:
    case Type::CoinToLightCoin: return;  // they take time: see `PayBigWin`
  }
}

// Converts the field now or, from the fourth big win on, after an interstitial. If one is ready
// but may not be shown, the win is paid at once and the timers are reported.
Routine SlotMachineManager::PayBigWin() {
  const Type type = currentReward.type;
  const int bigWins = Player::SlotMachineBigRewardTimes.Add(1);
  if (type == Type::AllToMoney) {
    UIManager::ins->CloseAllDialogUI();
    allToMoneyFx->Play();
  }

  Q_AdController& adverts = *Q_AdController::Instance;
  const bool isAdvertDue = bigWins >= FirstBigWinWithInterstitial && adverts.IsInterstitialVideoReady();
  if (isAdvertDue && adverts.canShowInterstitial) {
    // The win is kept apart from `currentReward`, which a later spin can overwrite: returning
    // below lets `StopMachine` go on to free the machine before the win is paid. The handlers are
    // added before the interstitial is shown, so that an early error still pays.
    owedWin = type;
    adverts.onInterstitialError.Add(this, &SlotMachineManager::InterstitialError);
    adverts.onInterstitialClose.Add(this, &SlotMachineManager::InterstitialComplete);
    adverts.ShowSlotInterstitialAd(EnumInterstitial::slotManchine);
    co_return;
  }

  co_await ConvertField(type);
  if (!isAdvertDue) co_return;
  // The reports know each timer under the other's name.
  Q_SDK::TaEventLog("canelSlotMachineInterstitial", {{"lastInterstitialTimer", SecondsLeft(adverts.RewardCDTimer)},
                                                     {"lastRewardVideoTimer", SecondsLeft(adverts.InterstitialCDTimer)},
                                                     {"rewardContent", NameOf(type)}});
}

// Expects one of the two big types; anything but `AllToMoney` is treated as light coins. The 20
// balls follow after 0.8 seconds for money and 0.8 * 2.3 = 1.84 for light coins.
Routine SlotMachineManager::ConvertField(SlotMachineType type) {
  const bool toMoney = type == Type::AllToMoney;
  toMoney ? ObstacleManager::ins->AllToMoney() : ObstacleManager::ins->AllToLightCoin();
  co_await Seconds(toMoney ? MoneyPause : LightCoinPause);
  BallManager::ins->ScatterBalls(BigWinBalls);
}

// `PayOwedWin` leaves `owedWin` as it is, so the report can still name it.
void SlotMachineManager::InterstitialComplete() {
  PayOwedWin();
  Q_SDK::TaEventLog("slotMachineInterstitial",
                    {{"rewardContent", NameOf(owedWin)},
                     {"todaySlotManchineInterstitialCount", Player::TodaySlotManchineInterstitialCount.Add(1)}});
}

// Either event pays. Both handlers are removed first, so that the other event, or a later
// interstitial, does not pay the same win again.
void SlotMachineManager::PayOwedWin() {
  Q_AdController::Instance->onInterstitialError.RemoveAll(this);
  Q_AdController::Instance->onInterstitialClose.RemoveAll(this);
  StartRoutine(ConvertField(owedWin));
}

void SlotMachineManager::ForceDropBallIn8S(int addQty, float duration) {
  countDown->sprite = ImgList[TimedDropSymbol];
  countDown->object.SetScale(1);
  DropBallsOverTime(addQty, duration);
}

// A drop that is under way grows instead.
void SlotMachineManager::DropBallsOverTime(int addQty, float duration) {
  // The loop in `SyncDropBalls` reads these totals anew for each ball. If 20 balls over 8 seconds
  // gain 10 over 2, the interval goes from 0.4 to 10 / 30 = 0.33 seconds.
  syncDropBallsCurrentAddQty += addQty;
  syncDropBallsCurrentDuration += duration;
  if (!syncDropBalls.IsRunning()) syncDropBalls = StartRoutine(SyncDropBalls());
}

Routine SlotMachineManager::SyncDropBalls() {
  Image& timeLeft = countDown->object.Find("Value")->Require<Image>();
  for (int dropped = 0; dropped < syncDropBallsCurrentAddQty; ++dropped) {
    const auto count = static_cast<float>(syncDropBallsCurrentAddQty);
    const float interval = syncDropBallsCurrentDuration / count;
    BallManager::ins->DropBall(Random::Float(-TimedDropRange, TimedDropRange));
    // This keeps the winning symbol from folding away.
    tween::Kill(countDown->object);
    countDown->object.SetScale(1);
    tween::Kill(timeLeft);
    // With four balls the targets are 1, 0.75, 0.5 and 0.25: the fill starts to shrink with the
    // second ball.
    tween::Fill(timeLeft, 1 - static_cast<float>(dropped) / count, interval).SetEase(Ease::Linear);
    co_await Seconds(interval);
  }
  // The capture refers to the image itself and not to the routine's local, so it outlasts the
  // routine, which ends before the fold does. The fill goes back to 1 once it is out of sight.
  tween::Scale(countDown->object, 0, 0.3f).OnComplete([&timeLeft] { timeLeft.fillAmount = 1; });
  // No wait lies between the last loop test and these resets, so balls added during the last
  // interval are still dropped.
  syncDropBallsCurrentDuration = 0;
  syncDropBallsCurrentAddQty = 0;
}

}  // namespace drophop
