/*
 * Plays bursts of one to seven lines on the ticker, with random pauses between them. ShowBarrage
 * holds back until loading is over, the reward is open and the server's time is known, since
 * RecentTimes builds its dates on that time. BarrageScroll then repeats open, show, close and
 * pause without end.
 */
#include "ui/ticker/zeroruz_barrage_ui.h"

#include <algorithm>

#include "platform/core/random.h"
#include "player/property_manager.h"
#include "reward/reward_gift_sdk.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

// The lines of one cycle, and the bounds of the pause after it.
struct RandomConfig {
  int count, minMillisecond, maxMillisecond;
};

constexpr RandomConfig RandomConfigs[] = {{1, 3000, 10000}, {2, 4000, 12000}, {3, 5000, 13000}, {4, 6000, 14000},
                                          {5, 7000, 15000}, {6, 8000, 16000}, {7, 9000, 17000}};
constexpr int LateStartsInTen = 3;
constexpr float LateStartSeconds = 15;

std::vector<DateTime> RecentTimes(int count) {
  const std::string& timeOfDay = PropertyManager::ins->curTimeMilliseconds;
  const DateTime answered = DateTime::Parse(DateTime::Now().Format("yyyy-MM-dd ") + timeOfDay).value();
  std::vector<DateTime> times;
  for (int i = 0; i < count; ++i) times.push_back(answered.AddSeconds(-Random::Float(1, 10)));
  // Oldest first, the reverse of the powerball ticker's list.
  std::sort(times.begin(), times.end());
  return times;
}

}  // namespace

Routine ZeroruzBarrageUI::ShowBarrage() {
  co_await Until([] {
    return UIManager::ins->IsLoadingClosed() && !RewardGiftSDK::IsRewardClosed() &&
           PropertyManager::ins->isGetServerTime;
  });
  if (Random::Int(1, 10) <= LateStartsInTen) co_await Seconds(LateStartSeconds);
  co_await BarrageScroll();
}

Routine ZeroruzBarrageUI::BarrageScroll() {
  for (;;) {
    const RandomConfig row = Random::Pick(RandomConfigs);
    co_await scroller.Open();
    const std::vector<DateTime> times = RecentTimes(row.count);
    co_await scroller.ShowLines(times);
    scroller.Close();
    // The pause is in whole seconds: the first row's 3000 and 10000 become the bounds 4 and 10.
    co_await Seconds(Random::Int(row.minMillisecond / 1000 + 1, row.maxMillisecond / 1000));
    // RecentTimes dates a burst from the stored server time, so the loop asks again before the
    // next one, without awaiting the reply here.
    PropertyManager::ins->SyncGetServerTimeDay();
  }
}

}  // namespace drophop
