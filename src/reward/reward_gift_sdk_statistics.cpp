// The counters that the user sync reports.
#include <algorithm>

#include "foundation/helpers/log_sdk.h"
#include "foundation/helpers/numbers.h"
#include "reward/data_manager.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {
namespace {

constexpr int SecondsPerMinute = 60;

void Increase(int& count, int amount) { count = SaturatingAdd(count, amount); }

// Changes today's record and gives it. While the server date is unknown nothing is counted, so that no count lands
// under a wrong day.
template <class Change>
DailyData CountToday(Change change) {
  const std::string today = DataManager::TimeNow();
  if (today.empty()) {
    LogSdk::LogError("not counted: the server date is unknown");
    return {};
  }
  DailyData record = DataManager::GetDailyDataByDateTime(today);
  change(record);
  DataManager::SaveDailyDataByDateTime(today, record);
  return record;
}

int CountAdvert(int DailyData::*kind) {
  const DailyData counted = CountToday([kind](DailyData& today) {
    Increase(today.*kind, 1);
    Increase(today.ad_count, 1);
  });
  return counted.*kind;
}

}  // namespace

PostData RewardGiftSDK::CollectPostData() {
  PostData data{.money = DataManager::GoldCoin.Get(),
                .reward_count = DataManager::CardShowTimesOfTotal.Get(),
                .duration = DataManager::PlayTimes.Get()};
  for (const auto& [date, day] : DataManager::AllDailyData()) {
    Increase(data.interstitial_count, day.interstitial_count);
    Increase(data.video_count, day.video_count);
    Increase(data.ad_count, day.ad_count);
    ++data.day_count;
  }
  data.day = DataManager::GetDailyDataByDateNow();
  return data;
}

void RewardGiftSDK::CheckUserActiveDays() {
  const std::string today = DataManager::TimeNow();
  if (DataManager::UserPlayDate.Get() == today) return;
  DataManager::UserPlayDate.Set(today);
  DataManager::UserActiveDays.Add(1);
  DataManager::ShowTimesOfDay.Set(0);
}

int RewardGiftSDK::RecordRewardAdSuccessTimes() { return CountAdvert(&DailyData::video_count); }

int RewardGiftSDK::RecordInterstitialAdShowSuccessTimes() { return CountAdvert(&DailyData::interstitial_count); }

void RewardGiftSDK::OnApplicationPause(bool paused) {
  const int64_t now = CurrentTimeSeconds();
  if (!paused) {
    StartPlaySeconds = now;
    return;
  }
  if (now < StartPlaySeconds) LogSdk::LogError("the clock was moved back: now {}, started {}", now, StartPlaySeconds);
  const int64_t seconds = RemainSeconds + std::max<int64_t>(now - StartPlaySeconds, 0);
  RemainSeconds = seconds % SecondsPerMinute;
  const int minutes = Saturated(seconds / SecondsPerMinute);
  DataManager::PlayTimes.Add(minutes);
  CountToday([minutes](DailyData& today) { Increase(today.duration, minutes); });
}

void RewardGiftSDK::RecordResponseTime() const {
  const int64_t now = CurrentTimeMillis();
  if (now <= InitStartTime) return LogSdk::LogError("the clock was moved back: now {}, started {}", now, InitStartTime);
  const int64_t took = now - InitStartTime;
  const DailyData counted = CountToday([took](DailyData& today) {
    today.client_response_duration = std::min(today.client_response_duration, INT64_MAX - took) + took;
    Increase(today.client_request_times, 1);
  });
  LogSdk::LogError("start-up took {} ms; {} today, {} ms in all, {} on average", took, counted.client_request_times,
                   counted.client_response_duration,
                   counted.client_response_duration / std::max(counted.client_request_times, 1));
}

}  // namespace drophop
