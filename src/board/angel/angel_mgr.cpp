/*
 * Decides when the idle angel appears, and pays for closing it. Two routines share the step flags:
 * `OnHookAngelJudge` runs for good and counts the two waits, while `ShowAngel` waits for the
 * second flag, a ready interstitial and an idle board, opens the page and ends. Closing the page
 * asks for the advert. Its close event pays the gift and its error event pays nothing; both go
 * through `Dismiss`, which clears the second flag and starts `ShowAngel` afresh.
 */
#include "board/angel/angel_mgr.h"

#include "board/angel/angel_rewards.h"
#include "board/balls/ball_manager.h"
#include "board/game_manager.h"
#include "board/slots/slot_machine_manager.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_ad_controller.h"
#include "services/q_sdk.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

// The angel comes only to a player who has more cents than this.
constexpr int MoneyThreshold = 1800;
constexpr double InterstitialPollSeconds = 3;

bool IsLeftAlone() { return UIManager::ins->GetAllUISecondPageClose() && !Input::WasPointerPressed(); }

}  // namespace

void AngelMgr::Start() {
  showAngelPage = StartRoutine(ShowAngel());
  StartRoutine(OnHookAngelJudge());
}

bool AngelMgr::IsOnHook() const {
  const SlotMachineManager& machine = *SlotMachineManager::ins;
  return !RewardGiftSDK::IsRewardClosed() && UIManager::ins->IsLoadingClosed() && IsLeftAlone() &&
         GameManager::ins->currentGameViewType == GameViewType::MainGame && BallManager::ins->IsHaveBallShow() &&
         Q_AdController::Instance->canShowInterstitial && !isAngelOpen() && Player::Money.Get() > MoneyThreshold &&
         !machine.isRun && machine.isCanAngel;
}

Routine AngelMgr::OnHookAngelJudge() {
  for (;;) {
    co_await Seconds(1);
    // This wait adds up over separate idle spells: a second that is not idle leaves the timer as
    // it was. The increment stands after `IsOnHook()` in the condition, so that only idle seconds
    // count.
    if (!isShowInterstitialStep1 && IsOnHook() && ++onHoookTimer >= onHookTimerIntervaln) {
      onHoookTimer = 0;
      isShowInterstitialStep1 = true;
    }
    // Unlike the first wait, this one starts over when a check finds a tap or an open page: with
    // an interval of 5, four quiet seconds and a tap mean five more. It is also held at zero while
    // step 2 stands, so a first wait that is already over goes no further until the current visit
    // ends.
    if (!isShowInterstitialStep1 || isShowInterstitialStep2 || !IsLeftAlone()) {
      noClickTimer = 0;
    } else if (++noClickTimer >= noClickTimeInterval) {
      noClickTimer = 0;
      isShowInterstitialStep1 = false;
      isShowInterstitialStep2 = true;
    }
    if (DebugLogPage::ins) DebugLogPage::ins->OnHookeTimeText->text = fmt::format("挂机时间:{}", onHoookTimer);
  }
}

Routine AngelMgr::ShowAngel() {
  co_await Until([this] { return isShowInterstitialStep2; });
  while (!Q_AdController::Instance->IsInterstitialVideoReady()) co_await Seconds(InterstitialPollSeconds);
  // The advert may have taken long to load, so the board has to be idle again before the page
  // covers it.
  co_await Until([this] { return IsOnHook(); });
  SwitchAngelPage(true, AngelTriggerType::OnHook);
}

void AngelMgr::SwitchAngelPage(bool isShow, AngelTriggerType type) {
  if (!isShow) {
    angelUI->Hide();
    // While this flag stands, the second wait cannot count, and a new `ShowAngel` would pass its
    // first wait at once.
    isShowInterstitialStep2 = false;
    return;
  }
  Player::AngelInterstitialCumulativeCount.Add(1);
  Player::TodayAngelInterstitialShowTimes.Add(1);
  angelUI->Show(type);
  Q_SDK::TaSetUserPropertiesAdd({{"angelCumulativeCount", 1}});
  angelTriggerType = type;
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ShowAngelUI);
}

void AngelMgr::OnBtnClose() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  Q_SDK::TaSetUserPropertiesAdd({{"clickAdBtn", 1}});
  CloseUI();
}

void AngelMgr::CloseUI() {
  Q_AdController& adverts = *Q_AdController::Instance;
  // Read before the advert is asked for, since showing it may change the answer.
  const bool isLoaded = adverts.IsInterstitialVideoReady();
  adverts.ShowOnHookAngelInterstitialAd(EnumInterstitial::onHookAngel);
  // Without an advert no handler would ever run.
  if (!isLoaded) return Dismiss();
  adverts.onInterstitialError.Add(this, &AngelMgr::Dismiss);
  adverts.onInterstitialClose.Add(this, &AngelMgr::InterstitialComplete);
}

void AngelMgr::Dismiss() {
  // The events belong to the advert controller, so handlers left on them could run again for a
  // later interstitial.
  Q_AdController::Instance->onInterstitialError.RemoveAll(this);
  Q_AdController::Instance->onInterstitialClose.RemoveAll(this);
  SwitchAngelPage(false, AngelTriggerType::OnHook);
  // An angel opened through `SwitchAngelPage` from elsewhere leaves the old routine still waiting.
  // Without the stop, two of them would run.
  showAngelPage.Stop();
  showAngelPage = StartRoutine(ShowAngel());
}

void AngelMgr::InterstitialComplete() {
  Dismiss();
  Q_SDK::TaSetUserPropertiesAdd({{"getAdReward", 1}});
  // The gift is chosen by the count before it is raised, so a count of 0 takes the first entry of
  // the schedule.
  const AngelGift gift = GrantAngelReward(Player::OnHookAngelInterstitialTimes.Get());
  Player::OnHookAngelInterstitialTimes.Add(1);
  Log::Error("给奖励次数=={}", ++rewardTestTime);
  Q_SDK::TaEventLog("angelInterstitial", {{"todayShowAngelTimes", Player::TodayAngelInterstitialShowTimes.Get()},
                                          {"angelCumulativeCount", Player::AngelInterstitialCumulativeCount.Get()},
                                          {"angelFrom", NameOf(angelTriggerType)},
                                          {"angelReward", fmt::format("{}-{}", NameOf(gift.kind), gift.count)},
                                          {"todayOnlineTime", Player::TodayOnlineTime.Get()}});
}

}  // namespace drophop
