// The part of `ScratchCardUIManager` that sells card uses, for a video or for cents.
#include "foundation/helpers/enum_names.h"
#include "foundation/sound/q_audio_manager.h"
#include "scratchcard/cards/card_manager.h"
#include "scratchcard/data_manager.h"
#include "scratchcard/prizes/effect_manager.h"
#include "scratchcard/scratch_card_manager.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "scratchcard/tip_manager.h"
#include "services/q_sdk.h"
#include "services/rewarded_video.h"

namespace drophop::ScratchCard {
namespace {

using Store = DataManager;

constexpr int UsesForVideo = 3;
// How long interstitials are held back after a finished rewarded video.
constexpr float InterstitialPauseSeconds = 15;

constexpr Vec2 WaveSwell{1.1f, 1.21f};
constexpr float WaveSeconds = 1.5f;

}  // namespace

// The offer appears only when no use is left in hand but the day still has some. With 2 in hand,
// or with none left for the day, the panel is hidden.
void ScratchCardUIManager::UpdateScratcCardBtn() {
  const bool isOffered = Store::TodayRemainingUseTimes.Get() > 0 && Store::CurRemainingUseTime.Get() == 0;
  AddTimesBtnPanel->SetActive(isOffered);
  // This comes after the panel is switched, because it looks at the panel to decide whether the
  // waves run.
  SetWaitingForVideo(false);
}

void ScratchCardUIManager::adBtnEvent() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  // The button is disabled before the video is asked for, so a second tap cannot start another
  // wait.
  SetWaitingForVideo(true);
  // The video itself costs a use, which is not given back when it fails.
  const Action spendUse = [this] {
    scratchCardManager->AddCurRemainingUseTime(-1);
    scratchCardManager->AddTodayRemainingUseTimes(-1);
    SetWaitingForVideo(false);
  };
  // The use is taken in `onReady`, so finding no video costs nothing and merely ends the wait. The
  // reward comes only with `onComplete`.
  RewardedVideo{.from = NameOf(EVENTLOG::ScartchCard),
                .fromScene = "ScartchCardUI",
                .onReady = spendUse,
                .onNoVideo = [this] { SetWaitingForVideo(false); },
                .onComplete = [this] { AdComplete(); },
                .onError = [this] { OfferUses(); }}
      .WaitAndShow(*this, *loadingImage);
}

void ScratchCardUIManager::AdComplete() {
  // The uses are added before the panel is updated, since a count above 0 is what hides it.
  scratchCardManager->AddCurRemainingUseTime(UsesForVideo);
  UpdateScratcCardBtn();
  CardManager::ins->StartScrapeCard(true);
  Store::CurPeriodAdGetCardTimes.Add(1);
  Store::AllPeriodCumulativeAdGetCardTimes.Add(1);
  EffectManager::ins->HoldInterstitials(InterstitialPauseSeconds);
  // These two counters rise inside the arguments of the event, so taking the event out would stop
  // them from counting.
  Q_SDK::TaEventLog("adExchangeCard", {{"todayAdExchangeCardTimes", Store::TodayAdExchangeCardTimes.Add(1)},
                                       {"curPeriodAdTimes", Store::CurPeriodAdTimes.Add(1)}});
}

void ScratchCardUIManager::costmoneyBtnEvent() {
  constexpr int Price = Store::MoneyGetFreeTimesPrice;
  InvokeOpenBtn(*costmoneyBtn);
  // A balance equal to the price is enough.
  if (Store::CurMoney.Get() < Price) {
    TipManager::ins->ShowSysTip(" Not enough money");
  } else {
    scratchCardManager->AddCurRemainingUseTime(Store::MoneyGetFreeTimes);
    ScratchCardManager::AddMoney(-Price);
    // `PrizeMoney` falls by the price but never below 0. For a price of 100, a value of 250
    // becomes 150, and a value of 30 is first raised to 100 and so ends at 0.
    Store::PrizeMoney.Set(std::max(Store::PrizeMoney.Get(), Price) - Price);
    Store::CurPeriodExchangeCardCostMoney.Add(Price);
    Store::TodayMoenyExchangeCardTimes.Add(1);
    Store::CurPeriodMoenyGetCardTimes.Add(1);
    Store::AllPeriodCumulativeMoneyGetCardTimes.Add(1);
    UpdateScratcCardBtn();
    CardManager::ins->StartScrapeCard(true);
  }
  // Sent after a refusal too, then with unchanged counters. The cost is kept in cents and divided
  // by 100 for the event.
  Q_SDK::TaEventLog("moenyExchangeCard", {{"todayMoenyExchangeCardTimes", Store::TodayMoenyExchangeCardTimes.Get()},
                                          {"curPeriodCostMoney", Store::CurPeriodExchangeCardCostMoney.Get() / 100.0}});
}

// Ending a wait that is under way also calls its video off.
void ScratchCardUIManager::SetWaitingForVideo(bool isWaiting) {
  adBtn->SetEnabled(!isWaiting);
  adIcon->SetActive(!isWaiting);
  tween::Kill(*loadingImage);
  loadingImage->SetActive(isWaiting);
  // The waves are stopped in either case before they may start again, so repeated calls do not
  // pile endless tweens on one image.
  StopWave();
  if (!isWaiting && AddTimesBtnPanel->IsActive()) ShowWave();
}

void ScratchCardUIManager::ShowWave() {
  for (const Handle<Image>& wave : waves) {
    // The swelling belongs to the object and the fading to the image, which is why `StopWave` has
    // to kill the tweens of both.
    tween::Scale(wave->object, WaveSwell, WaveSeconds).SetLoops(Endless);
    tween::Fade(*wave, 0, WaveSeconds).SetLoops(Endless);
  }
}

void ScratchCardUIManager::StopWave() {
  for (const Handle<Image>& wave : waves) {
    tween::Kill(wave->object);
    tween::Kill(*wave);
    // A killed tween leaves its target part of the way, so size and opacity are put back for the
    // next `ShowWave` to start from.
    wave->object.SetScale(1);
    wave->color.a = 1;
  }
}

}  // namespace drophop::ScratchCard
