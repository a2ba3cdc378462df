/*
 * Keeps the reward service's saved state: typed wrappers around single stored values, and one JSON
 * map of daily records. The wrappers turn stored text into usable values and fall back to a
 * default when it cannot be read. Daily records are read and written as a whole map, so a change
 * means fetching a copy, editing it and saving it back.
 */
#include "reward/data_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/helpers/storage.h"
#include "platform/scene/scene_local.h"
#include "platform/text/strings.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

using Days = KeyedRows<DailyData>;

JsonPref dailyData{"dad"};
DoublePref olderDollars{"mei_qvu_qian"};
SceneLocal<bool> initComplete;

// To the nearest cent; empty for an amount that no balance can hold.
std::optional<int> ToCents(double dollars) {
  const double cents = std::round(dollars * 100);
  return std::abs(cents) <= std::numeric_limits<int>::max() ? std::optional(static_cast<int>(cents)) : std::nullopt;
}

std::string ViceModelKey(int moduleId) { return fmt::format("vimodta{}", moduleId); }

Days ReadDays(const Json& json) {
  Days days;
  // get_ref throws for JSON that is not an object, so such a value never turns into a map of days.
  for (const auto& [date, day] : json.get_ref<const Json::object_t&>()) days.emplace_back(date, day.get<DailyData>());
  return days;
}

auto FindDay(Days& days, const std::string& date) { return std::ranges::find(days, date, &Days::value_type::first); }

}  // namespace

bool FlagTextPref::Get() const { return ParseBool(Pref::Get()).value_or(false); }

void FlagTextPref::Set(bool value) const { Pref::Set(BoolText(value)); }

// Whole numbers are taken as cents, so "1234" is 1234; "12.34" fails that parse and is converted
// from dollars to the same 1234. Storing zero after a failure lets the next read succeed.
int BalancePref::Get() const {
  const std::string text = GetOr("0");
  if (const auto cents = ParseNumber<int>(text)) return *cents;
  const auto dollars = ParseNumber<double>(text);
  if (const auto cents = dollars ? ToCents(*dollars) : std::nullopt) return *cents;
  ReportUnreadable("not an amount of money");
  Set(0);
  return 0;
}

void BalancePref::Set(int cents) const { Pref::Set(std::to_string(cents)); }

int BalancePref::Add(int cents) const {
  const int sum = Sum(Get(), cents);
  Set(sum);
  return sum;
}

void NaturalPref::Set(bool natural) const {
  Pref::Set(natural);
  Q_SDK::TaSetUserPropertiesOnce({{"UserNatural", natural ? "1" : "2"}});
}

int DataManager::GetViceModelRewardTimesOfTotal(int moduleId) { return Storage::GetInt(ViceModelKey(moduleId)); }

void DataManager::SetViceModelRewardTimesOfTotal(int moduleId, int times) {
  Storage::SetInt(ViceModelKey(moduleId), times);
}

std::string DataManager::TimeNow() {
  const auto client = RewardGiftSDK::Ins();
  return client ? client->serverDateTime : "";
}

Days DataManager::AllDailyData() {
  // Moves the map out of the optional, which is not used again.
  if (auto days = dailyData.Get<Days>(ReadDays)) return *std::move(days);
  SetAllDailyData({});
  return {};
}

void DataManager::SetAllDailyData(const Days& days) {
  Json json = Json::object();
  for (const auto& [date, day] : days) json[date] = day;
  dailyData.Set(json);
}

DailyData DataManager::GetDailyDataByDateTime(const std::string& date) {
  Days days = AllDailyData();
  if (const auto day = FindDay(days, date); day != days.end()) return day->second;
  SaveDailyDataByDateTime(date, {});
  return {};
}

// Replaces the whole record of that day, so callers must start from the stored one or lose its
// other fields.
void DataManager::SaveDailyDataByDateTime(const std::string& date, const DailyData& record) {
  Days days = AllDailyData();
  if (const auto day = FindDay(days, date); day != days.end()) {
    day->second = record;
  } else {
    days.emplace_back(date, record);
  }
  SetAllDailyData(days);
}

bool DataManager::InitComplete() { return *initComplete; }

void DataManager::SetInitComplete(bool complete) { *initComplete = complete; }

void DataManager::TransferOldData() {
  if (!olderDollars.Has()) return Log::Error("no older balance to take over");
  // An older amount that is out of range counts as zero, which leaves a positive current balance
  // as it is.
  const int older = ToCents(olderDollars.Get()).value_or(0), current = GoldCoin.Get();
  // The larger balance wins and the two are not added: 500 and 300 give 500.
  GoldCoin.Set(std::max(older, current));
  const int granted = GetMainRewardTimesOfTotal.Add(CardShowTimesOfTotal.Get());
  Log::Error("older balance {}, current {}, now {} cents; cards shown {}, granted {}", older, current, GoldCoin.Get(),
             CardShowTimesOfTotal.Get(), granted);
  SetAllDailyData({});
  // Deleting the old value is what makes the takeover happen once, as the test at the top then
  // fails.
  olderDollars.Delete();
}

}  // namespace drophop
