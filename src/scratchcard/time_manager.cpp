/*
 * Gets the current time and publishes it as text in `DataManager::CurSeverTime`. `GetServerTime`
 * either takes the device's clock at once or starts a routine that asks the server, and both ways
 * end in `TakeAnswer`.
 */
#include "scratchcard/time_manager.h"

#include "platform/storage/settings.h"
#include "player/debug_log_page.h"
#include "player/property_manager.h"
#include "reward/server_clock.h"
#include "scratchcard/data_manager.h"

namespace drophop::ScratchCard {
namespace {

constexpr float RetrySeconds = 3;

// The same server whatever the build variant.
std::string GetServerDateTimeUrl() { return Settings::Current().rewardServer.foreignUrl + "/time"; }

}  // namespace

void TimeManager::GetServerTime() {
  if (DebugLogPage::UsesLocalTime()) return TakeAnswer(DateTime::Now());
  // The earlier routine is stopped first, so that two do not ask side by side and an older answer
  // cannot land on a newer one.
  request.Stop();
  request = StartRoutine(GetServerDayTime());
}

Routine TimeManager::GetServerDayTime() {
  for (bool isFirst = true;; isFirst = false) {
    const ServerClockRequest call(GetServerDateTimeUrl());
    co_await call.Done();
    // Only an error leads to another try after the pause. Any other reply ends the routine, and if
    // no time can be read from it, `isGetServerTime` stays as it was.
    if (!call.Reply().IsError()) {
      if (isFirst && call.Reply().status != HttpReply::Ok) co_return;
      if (const auto time = call.Time()) TakeAnswer(*time);
      co_return;
    }
    co_await Seconds(RetrySeconds);
  }
}

void TimeManager::TakeAnswer(DateTime time) {
  // With `isTestMin` the text changes every minute and not every day: 10:07 and 10:08 give
  // different values.
  DataManager::CurSeverTime.Set(PropertyManager::ins->isTestMin ? time.Format("yyyy-MM-dd HH:mm") : time.DateText());
  accurateCurTime = time;
  // The flag is set last, so whoever waits for it finds both times filled in.
  isGetServerTime = true;
}

}  // namespace drophop::ScratchCard
