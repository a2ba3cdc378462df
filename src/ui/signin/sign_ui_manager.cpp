#include "ui/signin/sign_ui_manager.h"

#include <algorithm>
#include <utility>

#include "board/game_manager.h"
#include "board/hud/main_game_ui.h"
#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "player/owed_gains.h"
#include "player/player_data_manager.h"
#include "services/q_sdk.h"
#include "services/rewarded_video.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

constexpr float Swell = 1.03f;
constexpr float FadeSeconds = 0.3f;
constexpr float WobbleDegrees = 10;
// The plain gift is offered this long after the multiplier.
constexpr float CollectDelay = 3;

bool IsDrawFree() { return Player::LoginDays.Get() == 1; }

void ReportSign(PropertyValue coins, bool isMultiplied) {
  Q_SDK::TaEventLog("signEvent", {{"signDay", Player::LoginDays.Get()},
                                  {"signCoinsNum", std::move(coins)},
                                  {"isDoubleClick", isMultiplied},
                                  {"isGetDouble", isMultiplied},
                                  {"todayOnlineTime", Player::TodayOnlineTime.Get()}});
}

}  // namespace

void SignUIManager::OnStart() {
  // A first run without a network has no login day yet.
  const int day = std::clamp(Player::LoginDays.Get(), 1, static_cast<int>(signConfigs.size()));
  curSignConfig = signConfigs[static_cast<size_t>(day - 1)];
  dayText->text = fmt::format("Day {}", day);
  blockManager->Init(curSignConfig);
}

bool SignUIManager::CustomShow() {
  Create();
  OnShow();
  SetScale(Swell);
  SetFade(0);
  Scale(FadeSeconds, 1);
  Sequence();
  Fade(FadeSeconds, 1);
  Sequence();
  StartRoutine(OpenGift());

  adsIcon->object.SetActive(false);
  nodeLight->Destroy();
  btnCollect->Destroy();
  btnRandom->Destroy();
  return true;
}

bool SignUIManager::CustomHide() {
  tween::Kill(loadingImage->object);
  SetButtonsInteractive(false);
  Scale(FadeSeconds, Swell);
  Sequence();
  Fade(FadeSeconds, 0);
  Finish([this] { Destroy(); });
  Sequence();
  if (std::exchange(isFirstGift, false) || Player::IsFirstSign.Get()) {
    MainGameUI::ins->ShowCoinCashOutTip();
    Player::IsFirstSign.Set(false);
  }
  return true;
}

Routine SignUIManager::OpenGift() {
  const Tween wobble =
      tween::Sequence(*Box)
          .Append(tween::Rotate(*Box, WobbleDegrees, 0.1f).SetEase(Ease::InOutQuad))
          .Append(tween::Rotate(*Box, -WobbleDegrees, 0.2f).SetEase(Ease::InOutQuad).SetLoops(6, LoopType::Yoyo));
  co_await wobble.Ended();
  Box->rotation = 0;
  const Tween lift = tween::MoveWorldY(*boxTop, endY->WorldPosition().y, 0.5f).SetEase(Ease::InOutQuad);
  co_await lift.Ended();
  Offer();
}

void SignUIManager::Offer() {
  rewardCoinText->text = GroupedText(curSignConfig.rewardCoin);
  giftContent->SetActive(true);
  randomPanel->SetActive(true);
  adsIcon->object.SetActive(!IsDrawFree());

  btnRandom->Create();
  btnRandom->SetInteractions(true);
  btnRandom->SetScale(1);
  btnRandom->Scale(0.8f, 1.2f).SetEase(Ease::InOutSine);
  btnRandom->Loops(Endless, LoopType::Yoyo);
  btnRandom->Sequence();

  nodeLight->Create();
  nodeLight->RotateBy(5, 360).SetEase(Ease::Linear);
  nodeLight->Loops(Endless, LoopType::Restart);
  nodeLight->Sequence();

  btnCollect->Create();
  btnCollect->SetInteractions(false);
  btnCollect->SetFade(0);
  btnCollect->Delay(CollectDelay);
  btnCollect->Fade(0.5f, 1);
  btnCollect->Finish([this] { btnCollect->SetInteractions(true); });
  btnCollect->Sequence();
}

void SignUIManager::SetButtonsInteractive(bool isInteractive) {
  btnRandom->SetInteractions(isInteractive);
  btnCollect->SetInteractions(isInteractive);
}

void SignUIManager::OnBtnAdB() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  Q_SDK::TaSetUserPropertiesAdd({{"clickAdBtn", 1}});
  if (IsDrawFree()) return StartDraw();

  SetButtonsInteractive(false);
  const auto endWait = [this] { SetButtonsInteractive(true); };
  RewardedVideo{.from = "SignPage",
                .fromScene = "SignUI",
                .onReady = endWait,
                .onNoVideo = endWait,
                .onComplete = [this] { AdComplete(); },
                .onError = [] { Q_SDK::EventLog(EVENTLOG::SignPage, "is", "error"); }}
      .WaitAndShow(*this, loadingImage->object);
}

void SignUIManager::AdComplete() {
  Q_SDK::EventLog(EVENTLOG::SignPage, "is", "complete");
  Q_SDK::TaSetUserPropertiesAdd({{"getAdReward", 1}});
  StartDraw();
}

void SignUIManager::OnBtnGetReward() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  StartRoutine(Collect(Sign(RoundHalfToEven(curSignConfig.rewardCoin), false)));
  ReportSign(curSignConfig.rewardCoin, false);
}

GainInFlight SignUIManager::Sign(int coins, bool isDrawn) {
  // The plain gift can come on offer during a wait for a video; taking it ends that wait, or the day would pay twice.
  tween::Kill(loadingImage->object);
  btnRandom->Destroy();
  btnCollect->Destroy();
  if (!Player::IsTodaySign.Get()) {
    Player::IsTodaySign.Set(true);
    Player::SignDays.Add(1);
  }
  // Spent in the commit that makes the coins owed: a run that ends before the screen closes, in order or not, must not
  // leave the very first gift on offer.
  isFirstGift = isFirstGift || Player::IsFirstSign.Get();
  Player::IsFirstSign.Set(false);
  return GainInFlight(owed::Coins(coins), [coins, isDrawn] {
    GameManager::ins->AddCoin(coins, "signUI");
    // Reported with the coins, so that a quit during the draw reports it too.
    if (isDrawn) ReportSign(coins, true);
  });
}

void SignUIManager::StartDraw() {
  const int coins = RoundHalfToEven(blockManager->PrizeRatio() * curSignConfig.rewardCoin);
  StartRoutine(Draw(Sign(coins, true)));
}

Routine SignUIManager::Draw(GainInFlight gain) {
  co_await Seconds(0.5);
  co_await blockManager->CurSorScroll();
  co_await Seconds(2);
  Hide();
  gain.Land();
}

Routine SignUIManager::Collect(GainInFlight gain) {
  co_await Seconds(0.5);
  Hide();
  gain.Land();
}

}  // namespace drophop
