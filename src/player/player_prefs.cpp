/*
 * Reads and writes those stored values that need more than a plain get and set, and shows some of
 * them in the debug overlay. Bracket lists pass through one parser, which checks each key as a
 * list is read and later decides whether a value falls inside a bracket. Per-day counters build
 * the server day into their key, so they need no reset.
 */
#include "player/player_prefs.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/text/strings.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"

namespace drophop {
namespace {

constexpr int ClosedBrackets = 20;
constexpr std::string_view OpenEnd = "∞";

// In the order of `OverlayLine`.
constexpr std::pair<Handle<Text> DebugLogPage::*, std::string_view> OverlayLines[] = {
    {&DebugLogPage::buyBallAngelText, "买球位天使插屏"}, {&DebugLogPage::HoleText, "玩家当前特殊表"},
    {&DebugLogPage::Give10ballText, "当日送10球次数"},   {&DebugLogPage::moneybuyballText, "当日已用美金买球次数"},
    {&DebugLogPage::LoginDayText, "连续登陆天数"},       {&DebugLogPage::TypeABText, "玩家当前Type"},
};

struct Bounds {
  int64_t low, high;  // the high one is not included
};

// Throws for a text that is not a bracket.
Bounds BoundsOf(std::string_view bracket) {
  // "5~10" gives {5, 10} and "100~∞" gives {100, the largest int64_t}. Without a '~' the high part
  // stays empty.
  const size_t mark = bracket.find('~');
  const std::string_view highText = mark == bracket.npos ? "" : bracket.substr(mark + 1);
  const auto low = ParseNumber<int64_t>(bracket.substr(0, mark));
  const auto high = highText == OpenEnd ? std::numeric_limits<int64_t>::max() : ParseNumber<int64_t>(highText);
  if (!low || !high) throw std::runtime_error("a key is not a bracket");
  return {*low, *high};
}

Brackets ReadBrackets(const Json& json) {
  if (!json.is_object() || json.empty()) throw std::runtime_error("not a map of brackets");
  Brackets brackets;
  for (const auto& [bracket, canReport] : json.items()) {
    // The result is dropped: the call is there to throw on a malformed key now, before the list
    // reaches Holds.
    BoundsOf(bracket);
    brackets.emplace_back(bracket, canReport.get<bool>());
  }
  return brackets;
}

}  // namespace

// A day text that does not parse, such as one not yet known, falls back to today's date.
DateTime DayDefaultPref::Get() const { return GetOr(DateTime::Parse(day()).value_or(DateTime::Now().Date())); }

int PerDayPref::Get() const { return PlayerPref<int>(TodaysKey()).Get(); }

void PerDayPref::Set(int value) const { PlayerPref<int>(TodaysKey()).Set(value); }

// Worked out again on every call, so a counter moves to another entry as soon as the server day
// changes.
std::string PerDayPref::TodaysKey() const { return fmt::format("{}_{}", name, PlayerDataManager::ServerDay()); }

Brackets BracketsPref::Get() const {
  if (auto stored = entry.Get<Brackets>(ReadBrackets)) return *std::move(stored);
  Brackets brackets;
  // With width 5 this makes "0~5" up to "95~100", and the open bracket "100~∞" follows.
  for (int i = 0; i < ClosedBrackets; ++i) {
    brackets.emplace_back(fmt::format("{}~{}", i * width, (i + 1) * width), true);
  }
  brackets.emplace_back(fmt::format("{}~{}", ClosedBrackets * width, OpenEnd), true);
  Set(brackets);
  return brackets;
}

void BracketsPref::Set(const Brackets& brackets) const {
  Json json = Json::object();
  for (const auto& [bracket, canReport] : brackets) json[bracket] = canReport;
  entry.Set(json);
}

bool BracketsPref::Holds(std::string_view bracket, int value) {
  const auto [low, high] = BoundsOf(bracket);
  // The high end is left out so that neighbours never share a value: 10 belongs to "10~15", not to
  // "5~10".
  return value >= low && value < high;
}

void ShowInOverlay(OverlayLine line, int value) {
  if (DebugLogPage::ins) ShowInOverlay(line, std::to_string(value));
}

void ShowInOverlay(OverlayLine line, std::string_view value) {
  if (!DebugLogPage::ins) return;
  const auto& [field, label] = OverlayLines[static_cast<size_t>(line)];
  (*DebugLogPage::ins.*field)->text = fmt::format("{}:{}", label, value);
}

}  // namespace drophop
