/*
 * Reports money and coin progress to attribution, using saved lists that pair a bracket's text
 * with a flag. At start-up the bracket that holds the current amount is sent once, and its flag is
 * then cleared and saved. After videos the same money list only supplies the event key; its flags
 * are neither read nor changed there.
 */
#include "services/progress_report.h"

#include <fmt/core.h>

#include "player/player_data_manager.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

constexpr int VideosPerReport = 2;

// Drops the cents: 1999 gives 19.
int WholeDollars() { return PlayerDataManager::Money.Get() / 100; }

Brackets::iterator FindBracket(Brackets& brackets, int value) {
  return std::ranges::find_if(brackets, [&](const auto& entry) { return BracketsPref::Holds(entry.first, value); });
}

void ReportOnce(const BracketsPref& stored, std::string_view key, int value) {
  // Works on a local list, so the cleared flag lasts only because `Set` writes the whole list
  // back.
  Brackets brackets = stored.Get();
  const auto bracket = FindBracket(brackets, value);
  // A value outside the brackets and a bracket already sent both end here, with nothing written.
  if (bracket == brackets.end() || !bracket->second) return;
  Q_SDK::EventLog(EVENTLOG::ProcessTrack, key, bracket->first);
  bracket->second = false;
  stored.Set(brackets);
}

}  // namespace

void ProgressReport::AtStartUp() {
  ReportOnce(PlayerDataManager::ProcessTrack_CanDotMoney, "money", WholeDollars());
  ReportOnce(PlayerDataManager::ProcessTrack_CanDotCoin, "coin", PlayerDataManager::Coin.Get());
}

void ProgressReport::AfterVideo() {
  const int videos = PlayerDataManager::RvCompleteTimes.Add(1);
  if (videos % VideosPerReport != 0) return;
  Brackets brackets = PlayerDataManager::ProcessTrack_CanDotMoney.Get();
  const auto bracket = FindBracket(brackets, WholeDollars());
  // Leaves `ProcessTrack_RoundMoney` alone, so the next report also covers this gain.
  if (bracket == brackets.end()) return;

  std::string key = bracket->first;
  std::ranges::replace(key, '~', '-');
  const int money = PlayerDataManager::Money.Get();
  // Widened before subtracting, so the difference cannot overflow. The fourth video with 5250 now
  // and 4000 stored sends "[2]1250".
  const int64_t gained = int64_t{money} - PlayerDataManager::ProcessTrack_RoundMoney.Get();
  Q_SDK::EventLog(EVENTLOG::ProcessTrack, key, fmt::format("[{}]{}", videos / VideosPerReport, gained));
  PlayerDataManager::ProcessTrack_RoundMoney.Set(money);
}

}  // namespace drophop
