/*
 * Decides once per start whether a new day has begun, and if so counts the login, resets the daily
 * values and stores the day. With local time this happens directly in Start. Otherwise Start asks
 * the server for the time and judges by the day an earlier run stored, while the answer updates
 * that day and is judged too if it is the first. Both paths end in ResetDailyProperty, where
 * comparing todayTime with lastLoginTime keeps one day from being counted twice.
 */
#include "player/property_manager.h"

#include "foundation/helpers/enum_names.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "reward/server_clock.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

constexpr float RetrySeconds = 3;

void ResetDailyCounters() {
  for (const auto* counter :
       {&Player::ClockPointerLastTimePoint, &Player::TodayClockTimes, &Player::TodayBuyBallUIFoldTimes,
        &Player::TodayAngelInterstitialShowTimes, &Player::TodayGetBigMoneyTimes, &Player::TodayShowCashOutTipTimes,
        &Player::TodayGetBallTimes, &Player::TodayGetBigCoinTimes, &Player::TypeANoAdSlotMachineTodayTimes,
        &Player::TypeASlotMachineTodayTimes, &Player::TypeBSlotMachineTodayTimes, &Player::TypeBottomHoleTodayTimes,
        &Player::TodayBottomHoleRefreshTimes, &Player::TodayUseBallCount, &Player::TodayClockOnlineTime,
        &Player::TodayOnlineTime, &Player::TodayClickFireBtnTimes, &Player::TodayTurnplateUseTimes,
        &Player::TodayShowBuy45BallTimes}) {
    counter->Set(0);
  }
  for (const auto* mirrored :
       {&Player::TodayUsedExchangeBallTimes, &Player::TodaySpecialWaterPipeUseTimes, &Player::BuyBallAngleTimes}) {
    mirrored->Set(0);
  }

  // Unlike the counters above, these start the day at 3.
  constexpr int DailyAllowance = 3;
  for (const auto* allowance : {&Player::NoAdGetBallCount, &Player::PlanACanUseTimes, &Player::PlanBCanUseTimes,
                                &Player::TodayPowerballBarrageRefreshTimes}) {
    allowance->Set(DailyAllowance);
  }
  Player::TodayNoIntetstitialGetBallTimes.Set(DailyAllowance);
  Player::IsTodaySign.Set(false);
}

void ReportUserType() { Q_SDK::TaSetUserProperties({{"UserType", Player::CurUserType.Get()}}); }

void JudgeUserType() {
  const auto become = [](UserType type) {
    Player::CurUserType.Set(NameOf(type));
    ReportUserType();
  };
  // TypeB is never taken back here. The order matters: a player who meets both conditions passes
  // through TypeA at most briefly and ends as TypeB.
  if (Player::LoginDays.Get() >= 2 && Player::CurUserType.Get() != NameOf(UserType::TypeB)) become(UserType::TypeA);
  if (Player::PlanBTimes.Get() >= 2) become(UserType::TypeB);
  ReportUserType();
}

}  // namespace

void PropertyManager::Start() {
  // Without a stored login lastLoginTime stays empty, so any valid day counts as new.
  if (Player::LastLoginTime.Has()) lastLoginTime = DayText(Player::LastLoginTime.Get());
  todayTime = SyncGetServerTimeDay();
  if (!DebugLogPage::UsesLocalTime()) {
    StartRoutine(WaitTimeJudge());
    return;
  }
  ResetDailyProperty();
  curTimeMilliseconds = DateTime::Now().TimeText();
  isGetServerTime = true;
}

std::string PropertyManager::SyncGetServerTimeDay() {
  if (DebugLogPage::UsesLocalTime()) return DateTime::Now().DateText();
  // Asking again while a request runs starts no second one; the stored day is returned either way,
  // without waiting.
  if (!request.IsRunning()) request = StartRoutine(GetServerDayTime());
  return Player::ServerTimeDay.Get();
}

void PropertyManager::Continuous_login_daysBuryPoint() {
  const std::optional<DateTime> today = DateTime::Parse(SyncGetServerTimeDay());
  if (!today) return;
  // Works from the stored login, which ResetDailyProperty moves to today, so a call after that
  // finds 0 days and changes nothing. A login on the 3rd and a call on the 4th give 1 and extend
  // the streak; a call on the 6th gives 3 and sets it to 1.
  const int days = (*today - Player::LastLoginTime.Get()).Days();
  if (days > 1) Player::ConsecutiveLoginDay.Set(1);
  if (days == 1) Q_SDK::TaSetUserProperties({{"continuous_login_days", Player::ConsecutiveLoginDay.Add(1)}});
}

// Judges by the day that an earlier run stored, which is a new one when that run went on past midnight.
Routine PropertyManager::WaitTimeJudge() {
  // Only a run without a stored day waits here, until TakeAnswer fills todayTime.
  if (todayTime.empty()) co_await Until([this] { return !todayTime.empty(); });
  // Read again because TakeAnswer may have counted the day during the wait.
  lastLoginTime = DayText(Player::LastLoginTime.Get());
  ResetDailyProperty();
}

Routine PropertyManager::GetServerDayTime() {
  const auto isServiceOpen = [] { return RewardGiftSDK::ins && !RewardGiftSDK::IsRewardClosed(); };
  if (!isServiceOpen()) co_await Until(isServiceOpen);

  for (bool isFirstTry = true;; isFirstTry = false) {
    const ServerClockRequest clock;
    co_await Until([&] { return clock.IsDone(); });
    // Errors are retried every 3 seconds without limit. A first reply with a status other than Ok
    // ends the routine and leaves the day as it was; a later SyncGetServerTimeDay can then start a
    // new request.
    if (!clock.Reply().IsError()) {
      if (isFirstTry && clock.Reply().status != HttpReply::Ok) co_return;
      if (const auto time = clock.Time()) TakeAnswer(*time);
      co_return;
    }
    co_await Seconds(RetrySeconds);
  }
}

void PropertyManager::TakeAnswer(DateTime time) {
  todayTime = DayText(time);
  Player::ServerTimeDay.Set(todayTime);
  curTimeMilliseconds = time.TimeText();
  accurateCurTime = time;
  // The exchange returns the old flag, so only the first answer is judged. Later ones still
  // refresh and store the day, which the next start then uses.
  if (!std::exchange(isGetServerTime, true)) ResetDailyProperty();
}

void PropertyManager::ResetDailyProperty() {
  const std::optional<DateTime> today = DateTime::Parse(todayTime);
  // An empty or unreadable day is never counted. The test is for difference, not for later, so an
  // earlier date counts as new too.
  if (today && todayTime != lastLoginTime) {
    Player::LoginDays.Add(1);
    ResetDailyCounters();
    Player::LastLoginTime.Set(*today);
    lastLoginTime = todayTime;
  }
  Q_SDK::AfBurryPoint();
  JudgeUserType();
}

std::string PropertyManager::DayText(DateTime time) const {
  // In the test mode 10:07 and 10:08 are different days. Both sides of the comparison need the
  // same format, which is why local time, read as a plain date, ignores the mode.
  return isTestMin && !DebugLogPage::UsesLocalTime() ? time.Format("yyyy-MM-dd HH:mm") : time.DateText();
}

}  // namespace drophop
