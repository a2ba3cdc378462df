// The half of `ScratchCardUIManager` that keeps the activity's days and periods, whether or not the screen is open.
#include "scratchcard/data_manager.h"
#include "scratchcard/period.h"
#include "scratchcard/scratch_card_ball_barrage_ui.h"
#include "scratchcard/scratch_card_manager.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "scratchcard/task_manager.h"
#include "scratchcard/time_manager.h"

namespace drophop::ScratchCard {
namespace {

using Store = DataManager;

Routine FetchServerTime() {
  TimeManager& time = *TimeManager::ins;
  time.isGetServerTime = false;
  time.GetServerTime();
  if (!time.isGetServerTime) co_await Until([&time] { return time.isGetServerTime; });
}

}  // namespace

// The clock counts seconds of play, so it has fallen behind whenever the game has been away.
void ScratchCardUIManager::OnApplicationFocus(bool focus) {
  if (focus) RestartClock();
}

void ScratchCardUIManager::RestartClock() {
  updateTimeCor.Stop();
  updateTimeCor = StartRoutine(UpdateTime());
}

Routine ScratchCardUIManager::UpdateTime() {
  co_await FetchServerTime();
  for (DateTime curTime = TimeManager::ins->accurateCurTime;; curTime = curTime.AddSeconds(1)) {
    // Only the server can end a period, or its last day: the count may have run ahead of it.
    if (curTime >= Period::Stored().end) {
      Store::IsUpdateActivityDate.Set(false);
      co_await FetchServerTime();
      curTime = TimeManager::ins->accurateCurTime;
      Store::IsUpdateActivityDate.Set(true);
    }
    JudgeTime(curTime);
    co_await Seconds(1);
  }
}

void ScratchCardUIManager::JudgeTime(DateTime curTime) {
  if (curTime.Date() != Store::LastOnlineDate.Get().Date()) BeginDay(curTime);
  if (curTime > Period::Stored().end) BeginPeriod(curTime);

  const Period period = Period::Stored();
  if (period.IsLockedAt(curTime)) {
    if (scratchCardManager->gameView == GameView::ActivityView) ShowForcibleOutPanel();
    scratchCardManager->ForbiddenEnter();
    Store::IsSettlementNow.Set(true);
  } else if (Store::IsSettlementNow.Get()) {
    scratchCardManager->ReOpenEnter();
    Store::IsSettlementReward.Set(false);
    Store::IsSettlementNow.Set(false);
  }
  activityRemainingTimeText->text = period.RemainingTextAt(curTime);
  Store::ins->CurDayIndex = period.DayIndexAt(curTime);
  if (ScratchCardUI->IsActive()) ScratchCardBallBarrageUI::ins->JudgeIsArriveRefreshTime(curTime);
}

void ScratchCardUIManager::BeginDay(DateTime curTime) {
  Store::LastOnlineDate.Set(curTime.Date());
  Store::ins->ResetTaskTimes();
  TaskManager::ins->Init();
  Store::CurRemainingUseTime.Set(Store::curMaxRemainingTime);
  Store::TodayRemainingUseTimes.Set(Store::dailyUseCardMaxTimes);
  Store::TodayAdExchangeCardTimes.Set(0);
  OfferUses();
}

void ScratchCardUIManager::BeginPeriod(DateTime curTime) {
  Period::Stored().RolledTo(curTime).Store();
  UpdateActivityTimeText();
  scratchCardManager->AddCurRemainingUseTime(Store::EveryPeriodDefaultTimes);
  Store::IsMaxConfig.Set(false);
  for (const IntPref* counter : {&Store::CurPeriodUseCardTimes, &Store::CurPeriodAdGetCardTimes,
                                 &Store::CurPeriodMoenyGetCardTimes, &Store::CurPeriodAdTimes}) {
    counter->Set(0);
  }
  // Even a lock-out that was slept through ends in a settlement.
  Store::IsSettlementNow.Set(true);
  if (!scratchCardManager->isEnterOpen && ScratchCardManager::IsEnterAvailable()) scratchCardManager->OpenEnter();
  OfferUses();
}

void ScratchCardUIManager::UpdateActivityTimeText() { activityTimeText->text = Period::Stored().DatesText(); }

}  // namespace drophop::ScratchCard
