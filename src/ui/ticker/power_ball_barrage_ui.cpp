/*
 * Runs the powerball view's ticker from a saved list of fifteen invented times. Start decides once
 * whether to run, may move the list on by one entry, and then hands over to BarrageScroll, which
 * loops without end. Both read through PowerBallBarrageTimeList, which falls back on InventTimes
 * and saves the result, so that later reads give the same times. StoredText and ReadTime are the
 * two halves of the saved format and must change together.
 */
#include "ui/ticker/power_ball_barrage_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/game_manager.h"
#include "platform/core/random.h"
#include "platform/text/strings.h"
#include "player/player_data_manager.h"
#include "player/property_manager.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

const JsonPref TimeList{"timeList", PrefSpace::Player};
const JsonPref BarrageList{"barrageList", PrefSpace::Player};
constexpr size_t TimeListCount = 15;

// In milliseconds.
constexpr int Minute = 60'000, Hour = 60 * Minute;

// The fraction of a second has only the digits that it needs.
std::string StoredText(DateTime time) {
  std::string fraction = fmt::format(".{:03}", time.TimeOfDay().milliseconds % 1000);
  // Trailing zeros go, and the point with them: 120 ms leaves ".12". For 0 ms nothing is found,
  // npos + 1 wraps to 0, and the whole fraction is erased.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return time.Format("yyyy-MM-ddTHH:mm:ss") + fraction;
}

// Throws when the text is no such time.
DateTime ReadTime(const std::string& text) {
  const size_t point = text.find('.');
  // Padding undoes the shortening in StoredText: "12" becomes "12000" and then "120". Without it,
  // 120 ms would come back as 12.
  const std::string millis = point == std::string::npos ? "0" : (text.substr(point + 1) + "000").substr(0, 3);
  return DateTime::Parse(text.substr(0, point)).value() + TimeSpan{ParseNumber<int>(millis).value()};
}

std::vector<DateTime> ReadTimes(const Json& json) {
  std::vector<DateTime> times;
  for (const std::string& text : json.get<std::vector<std::string>>()) times.push_back(ReadTime(text));
  // Rejecting a wrong length lets UpdateTimeList erase the first entry and read the last without
  // testing for an empty list.
  if (times.size() != TimeListCount) throw std::length_error("the list has the wrong length");
  return times;
}

std::vector<DateTime> InventTimes() {
  DateTime time = DateTime::Now().Date() + PropertyManager::ins->accurateCurTime.TimeOfDay();
  std::vector<DateTime> times;
  while (times.size() < TimeListCount) {
    // Each step starts from the time before, so the list comes out newest first: from 12:00, the
    // first entry falls between 02:00 and 09:00.
    time = time + TimeSpan{-Random::Int(3 * Hour, 10 * Hour - 1)};
    times.push_back(time);
  }
  return times;
}

}  // namespace

void PowerBallBarrageUI::Start() {
  if (GameManager::ins->currentGameViewType != GameViewType::BlColorBallGame ||
      !PropertyManager::ins->isGetServerTime || RewardGiftSDK::IsRewardClosed()) {
    return;
  }
  // The very first showing spends no refresh. Later the count is tested before
  // isArriveRefreshTime, which also writes a preference, so with no refreshes left nothing is
  // written.
  if (Player::IsFirstShowPowerballBarrage.Get()) {
    Player::IsFirstShowPowerballBarrage.Set(false);
  } else if (Player::TodayPowerballBarrageRefreshTimes.Get() > 0 && isArriveRefreshTime()) {
    Player::TodayPowerballBarrageRefreshTimes.Add(-1);
    UpdateTimeList();
  }
  StartRoutine(BarrageScroll());
}

Routine PowerBallBarrageUI::BarrageScroll() {
  for (;;) {
    const std::vector<DateTime> times = PowerBallBarrageTimeList();
    co_await scroller.Open();
    co_await scroller.ShowLines(times);
  }
}

std::vector<DateTime> PowerBallBarrageUI::PowerBallBarrageTimeList() {
  if (auto stored = TimeList.Get<std::vector<DateTime>>(ReadTimes)) return *std::move(stored);
  const std::vector<DateTime> times = InventTimes();
  SetPowerBallBarrageTimeList(times);
  return times;
}

void PowerBallBarrageUI::SetPowerBallBarrageTimeList(const std::vector<DateTime>& times) {
  Json texts = Json::array();
  for (const DateTime time : times) texts.push_back(StoredText(time));
  TimeList.Set(texts);
}

void PowerBallBarrageUI::UpdateTimeList() {
  std::vector<DateTime> times = PowerBallBarrageTimeList();
  times.erase(times.begin());
  times.push_back(times.back() + TimeSpan{-Random::Int(3 * Minute, 10 * Minute)});
  // ReadTimes checks the length but not the order, so the sort is what brings an unordered stored
  // list back to newest first.
  std::ranges::sort(times, std::greater());
  SetPowerBallBarrageTimeList(times);
}

// Asking has a side effect: the oldest time in the list is stored as the next refresh time before
// the comparison.
bool PowerBallBarrageUI::isArriveRefreshTime() {
  Player::NextPowerballBarrageRefreshTime.Set(PowerBallBarrageTimeList().back());
  return PropertyManager::ins->accurateCurTime >= Player::NextPowerballBarrageRefreshTime.Get();
}

std::vector<std::string> PowerBallBarrageUI::BarrageTextList() const {
  if (auto stored = BarrageList.Get<std::vector<std::string>>()) return *std::move(stored);
  std::vector<std::string> lines;
  for (const DateTime time : PowerBallBarrageTimeList()) lines.push_back(scroller.Line(time));
  SetBarrageTextList(lines);
  return lines;
}

void PowerBallBarrageUI::SetBarrageTextList(const std::vector<std::string>& lines) { BarrageList.Set(lines); }

}  // namespace drophop
