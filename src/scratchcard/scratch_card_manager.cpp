#include "scratchcard/scratch_card_manager.h"

#include "board/angel/angel_mgr.h"
#include "board/game_manager.h"
#include "board/hud/main_game_ui.h"
#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/storage/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "player/owed_gains.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "scratchcard/data_manager.h"
#include "scratchcard/prizes/effect_manager.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "scratchcard/time_manager.h"
#include "services/q_sdk.h"
#include "ui/ui_manager.h"

namespace drophop::ScratchCard {
namespace {

using Store = DataManager;

constexpr int UnlockingBall = 111;

ScratchCardUIManager& Screen() { return *ScratchCardUIManager::ins; }

bool CanActivityRun() { return TimeManager::ins->isGetServerTime && !RewardGiftSDK::IsRewardClosed(); }

bool IsUnlockDue() {
  return CanActivityRun() && PlayerDataManager::CumulativeUseBallCount.Get() >= UnlockingBall &&
         UIManager::ins->GetAllUISecondPageClose() && !AngelMgr::ins->isAngelOpen();
}

void CountTowardsCap(const IntPref& sum, int addValue) {
  if (addValue > 0) sum.Add(addValue);
}

GainInFlight::Owed OwedPrize(const Reward& reward) {
  switch (reward.type) {
    case rewardType::coin: return owed::ScratchCoins(reward.num);
    case rewardType::money: return owed::ScratchCents(reward.num);
    case rewardType::point: return owed::ScratchPoints(reward.num);
    case rewardType::empty: break;
  }
  return {};
}

void Credit(const Reward& reward) {
  switch (reward.type) {
    case rewardType::coin: ScratchCardManager::AddCoin(reward.num); break;
    case rewardType::money: ScratchCardManager::AddMoney(reward.num); break;
    case rewardType::point: ScratchCardManager::AddPoint(reward.num); break;
    case rewardType::empty: return;
  }
  Screen().ShowAddValueNumText(reward);
}

}  // namespace

void ScratchCardManager::Start() {
  enterBtn->onClick.Add(this, &ScratchCardManager::ClickEvent);
  unlocking = StartRoutine(ShowEnter());
  TaSetScratchCardUserProperties();
  SwitchFreeText();
}

void ScratchCardManager::Update() {
  if (!Settings::Current().developer.shortcuts || !Input::WasKeyPressed("Y")) return;
  unlocking.Stop();
  unlocking = StartRoutine(ShowEnterEffect());
}

Routine ScratchCardManager::ShowEnter() {
  if (Store::IsShowCardEnter.Get()) {
    co_await Until(&CanActivityRun);
    hand->SetActive(true);
    OpenEnter();
  } else {
    co_await Until(&IsUnlockDue);
    co_await ShowEnterEffect();
  }
}

Routine ScratchCardManager::ShowEnterEffect() {
  constexpr float ShowScale = 2, GrowSeconds = 1, ShineSeconds = 1.5f, ShineDegrees = -180, FlySeconds = 1;
  Object& entrance = enterBtn->object;
  const auto setReady = [this, &entrance](bool isReady) {
    entrance.Require<Animator>().SetEnabled(isReady);
    enterBtn->SetEnabled(isReady);
    hand->SetActive(isReady);
  };

  setReady(false);
  tween::Kill(entrance);
  entrance.SetScale(0);
  entrance.position = {0, 0};
  entrance.SetActive(true);
  tween::Scale(entrance, ShowScale, GrowSeconds);
  co_await Seconds(GrowSeconds);

  tween::Kill(*light);
  light->SetActive(true);
  tween::Rotate(*light, ShineDegrees, ShineSeconds).SetEase(Ease::Linear);
  co_await Seconds(ShineSeconds);

  light->SetActive(false);
  tween::MoveWorld(entrance, MainGameUI::ins->cardEnterPos, FlySeconds);
  tween::Scale(entrance, 1, FlySeconds);
  co_await Seconds(FlySeconds);

  setReady(true);
  Store::IsShowCardEnter.Set(true);
  OpenEnter();
}

void ScratchCardManager::ClickEvent() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  ScratchCardUIManager::InvokeOpenBtn(*enterBtn);
  Screen().InitCardAndPos();
  GameManager::ins->InScratchCardUI("scratchCard", false);
  CloseEnter();
  gameView = GameView::ActivityView;
}

bool ScratchCardManager::IsEnterAvailable() { return CanActivityRun() && Store::IsShowCardEnter.Get(); }

void ScratchCardManager::SetEnterOpen(bool isOpen) {
  enterBtn->object.SetActive(isOpen);
  isEnterOpen = isOpen;
}

void ScratchCardManager::ForbiddenEnter() {
  if (!IsEnterAvailable()) return;
  SetEnterLocked(true);
  isEnterOpen = false;
}

void ScratchCardManager::ReOpenEnter() {
  if (IsEnterAvailable()) SetEnterLocked(false);
}

void ScratchCardManager::SetEnterLocked(bool isLocked) {
  enterBtn->object.SetActive(true);
  for (Image* image : enterBtn->object.GetAllInChildren<Image>()) image->grey = isLocked;
  enterBtn->interactable = !isLocked;
}

void ScratchCardManager::SwitchFreeText() {
  freeText->SetActive(Store::CurRemainingUseTime.Get() == Store::curMaxRemainingTime);
}

void ScratchCardManager::AddCurRemainingUseTime(int addValue) {
  Store::CurRemainingUseTime.Add(addValue);
  Screen().UpdateFreeBtnText();
}

void ScratchCardManager::AddTodayRemainingUseTimes(int addValue) {
  Store::TodayRemainingUseTimes.Add(addValue);
  Screen().UpdateTodayUseTimesText();
}

void ScratchCardManager::AddCoin(int addValue) {
  Store::CurCoin.Add(addValue);
  CountTowardsCap(Store::PrizeCoin, addValue);
}

void ScratchCardManager::AddMoney(int addValue) {
  Store::CurMoney.Add(addValue);
  CountTowardsCap(Store::PrizeMoney, addValue);
}

void ScratchCardManager::AddPoint(int addValue) {
  Screen().SetPoint(SaturatingAdd(Store::CurPoint.Get(), addValue));
  CountTowardsCap(Store::PrizePoint, addValue);
}

GainInFlight ScratchCardManager::PrizeGain(const Reward& reward) {
  if (!reward.Pays()) return {};
  return GainInFlight(OwedPrize(reward), [reward] { Credit(reward); });
}

void ScratchCardManager::AddPrize(const Reward& reward, GainInFlight gain) {
  EffectManager::ins->ShowEffect(reward, std::move(gain));
}

void ScratchCardManager::TaSetScratchCardUserProperties() {
  for (const Property& property :
       Properties{{"curPeriodUseCardTimes", Store::CurPeriodUseCardTimes.Get()},
                  {"curPeriodAdGetCardTimes", Store::CurPeriodAdGetCardTimes.Get()},
                  {"curPeriodMoenyGetCardTimes", Store::CurPeriodMoenyGetCardTimes.Get()},
                  {"allPeriodCumulativeUseCardTimes", Store::AllPeriodCumulativeUseCardTimes.Get()},
                  {"allPeriodCumulativeAdGetCardTimes", Store::AllPeriodCumulativeAdGetCardTimes.Get()},
                  {"allPeriodCumulativeMoneyGetCardTimes", Store::AllPeriodCumulativeMoneyGetCardTimes.Get()}}) {
    Q_SDK::TaSetUserProperties({property});
  }
}

}  // namespace drophop::ScratchCard
