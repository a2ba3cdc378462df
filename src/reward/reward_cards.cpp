// Whether a reward card is shown, and what it pays.
#include <algorithm>
#include <cmath>

#include "foundation/helpers/log_sdk.h"
#include "foundation/helpers/numbers.h"
#include "platform/core/random.h"
#include "platform/text/strings.h"
#include "reward/data_manager.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {
namespace {

constexpr int Outgrown = -1;
// From this row of the probability table on, a run of refusals ends in a card.
constexpr int FirstPityRow = 10;

// The value of a row whose key "low,high" holds `value`. The last row holds everything.
int RangeLookup(const KeyedRows<int>& rows, int index, int value) {
  if (index < 0 || index >= std::ssize(rows)) {
    Log::Warning("the reward table has no row {}; its last row is taken", index);
    return rows.back().second;
  }
  const auto& [key, result] = rows[static_cast<size_t>(index)];
  const size_t comma = key.find(',');
  const auto low = ParseNumber<int>(key.substr(0, comma));
  const auto high = comma == key.npos ? std::nullopt : ParseNumber<int>(key.substr(comma + 1));
  if (!low || !high) {
    Log::Warning("row {} of the reward table has a malformed range; the last row is taken", index);
    return rows.back().second;
  }
  return (*low <= value && value <= *high) || index + 1 == std::ssize(rows) ? result : Outgrown;
}

template <class Lookup>
int CurrentRow(const IntPref& index, Lookup lookup) {
  const int value = lookup(index.Get());
  return value == Outgrown ? lookup(index.Add(1)) : value;
}

// A list that is used up repeats its last amount.
int NextAmount(const KeyedRows<int>& dollar, int granted) {
  if (dollar.empty()) return 0;
  if (granted >= std::ssize(dollar)) return dollar.back().second;
  const auto next = std::ranges::find(dollar, std::to_string(granted + 1), &KeyedRows<int>::value_type::first);
  return next == dollar.end() ? 0 : next->second;
}

std::nullopt_t Refuse(std::string_view reason) {
  LogSdk::LogError("{}", reason);
  return std::nullopt;
}

}  // namespace

int GiftCard::GetLimit() const {
  const int days = DataManager::UserActiveDays.Get();
  const int cards = CurrentRow(DataManager::LimitIndex, [&](int row) { return RangeLookup(limit, row, days); });
  LogSdk::LogError("第{}天活跃，限制次数:{}/{}", days, DataManager::ShowTimesOfDay.Get(), cards);
  return cards;
}

int GiftCard::GetMainProbability() const {
  return CurrentRow(DataManager::MainProbabilityIndex, [this](int row) {
    LogSdk::LogError("读取第[{}]个概率", row);
    return RangeLookup(probability, row, DataManager::CardProbabilityTimesOfTotal.Get());
  });
}

int GiftCard::GetRewardValue() const {
  const int granted = DataManager::GetMainRewardTimesOfTotal.Get();
  LogSdk::LogError("读取第[{}]个奖励", granted);
  return NextAmount(dollar, granted);
}

int ViceModel::GetRewardValue() const {
  return NextAmount(dollar, DataManager::GetViceModelRewardTimesOfTotal(type_id));
}

int RewardGiftSDK::GetMainRewardValue() {
  if (rewardData && rewardCoin <= 0) rewardCoin = rewardData->GetRewardValue();
  return rewardData ? rewardCoin : 0;
}

int RewardGiftSDK::GetViceModelRewardValue(int moduleId) {
  const ViceModel* model = FindViceModel(moduleId);
  return model ? model->GetRewardValue() : 0;
}

bool RewardGiftSDK::GetViceModelIsLimitCap(int moduleId) {
  const ViceModel* model = FindViceModel(moduleId);
  return model && model->limit_cap;
}

std::vector<int> RewardGiftSDK::GetViceModelRewardValueList(int moduleId) {
  std::vector<int> amounts;
  if (const ViceModel* model = FindViceModel(moduleId)) {
    for (const auto& [key, cents] : model->dollar) amounts.push_back(cents);
  }
  return amounts;
}

bool RewardGiftSDK::CheckRewardDataSuccess() {
  if (!ins) {
    LogSdk::LogError("sdk还未初始化");
    return false;
  }
  const std::optional<GiftCard>& data = ins->rewardData;
  if (data && data->code == CODE_SUCCESS) return true;
  LogSdk::LogError("激励数据未准备完毕或返回码【{}】", data ? std::to_string(data->code) : "");
  return false;
}

bool RewardGiftSDK::IsReachedLimit() const { return DataManager::ShowTimesOfDay.Get() >= rewardData->GetLimit(); }

bool RewardGiftSDK::IsShowRewardCard(int moduleId) {
  LogSdk::LogError("判断是否可以显示激励卡");
  if (!CheckRewardDataSuccess()) {
    if (GetDataErrorCode != Failed) return false;
    LogSdk::LogError("请求数据失败，继续向服务器请求数据");
    GetRewardData();
    return false;
  }

  const int amount = GetCardValue(moduleId);
  const int balance = DataManager::GoldCoin.Get();
  if (country == Country::China && (amount < 1 || SaturatingAdd(amount, balance) >= ChinaCashOut)) {
    Refuse("国内sdk，当前金额+下次获取金额≥30，或者下次要增加的金额≤0，不显示激励卡");
    return false;
  }
  if (amount < 1 || balance >= ForeignCashOut) {
    Refuse("国外sdk，当前金币≥100了，或者本次应该获得的钱≤0，不显示激励卡");
    return false;
  }
  const std::optional<int> percent = CardPercent(moduleId);
  return percent && DrawCard(*percent);
}

std::optional<int> RewardGiftSDK::CardPercent(int moduleId) const {
  if (rewardData->limit.empty() && IsLimited(moduleId)) {
    Log::Warning("the reward configuration has no daily limits; the card is refused");
    return std::nullopt;
  }
  if (moduleId > 0) {
    if (rewardData->probability.empty()) return Refuse("主/副模块概率表为null或数据为0，不显示");
    return GetViceModelProbability(moduleId);
  }
  if (DataManager::CardShowTimesOfTotal.Get() >= rewardData->GetMaxRewardShowTimes()) {
    return Refuse("总展示次数超过最大次数");
  }
  if (rewardData->probability.empty()) return Refuse("概率表为null或数据为0，不显示");
  return rewardData->GetMainProbability();
}

bool RewardGiftSDK::DrawCard(int percent) {
  const auto show = [this](std::string_view reason) {
    LogSdk::LogError("{}", reason);
    missTimes = 0;
    return true;
  };
  // Below 0 is a row that has been outgrown, which is no reason for pity either.
  if (percent <= 0) {
    Refuse("此次概率为0，则百分百不显示");
    return false;
  }
  if (percent >= 100) return show("此次概率为100，则百分百显示");
  const int drawn = Random::Int(1, 99);
  if (drawn <= percent) return show("-----可以显示激励卡");

  LogSdk::LogError("概率为{}，随机到了{}，所以不显示", percent, drawn);
  if (DataManager::MainProbabilityIndex.Get() < FirstPityRow) return false;
  missTimes = std::exchange(missProbability, percent) == percent ? missTimes + 1 : 1;
  const auto mostMisses = static_cast<int>(std::ceil(1 / (static_cast<float>(percent) / 100)));
  return missTimes > mostMisses && show(fmt::format("已经{}次没有显示激励卡了，强制显示激励卡", missTimes));
}

void RewardGiftSDK::Grant(int amount) const {
  const int cap = country == Country::China ? ChinaCashOut - 1 : ForeignCashOut;
  DataManager::GoldCoin.Set(std::min(SaturatingAdd(DataManager::GoldCoin.Get(), amount), cap));
  DailyData today = DataManager::GetDailyDataByDateNow();
  today.money = SaturatingAdd(today.money, amount);
  DataManager::SaveDailyDataByDateTime(DataManager::TimeNow(), today);
}

int RewardGiftSDK::GetReward() {
  const int amount = ins->GetMainRewardValue();
  ins->Grant(amount);
  LogSdk::LogError("主模块增加金币:{}", amount);
  DataManager::GetMainRewardTimesOfTotal.Add(1);
  ins->rewardCoin = 0;
  return amount;
}

int RewardGiftSDK::GetViceModelReward(int moduleId) {
  LogSdk::LogError("-----------------");
  LogSdk::LogError("开始副模块【{}】增加金币流程", moduleId);
  const int amount = GetViceModelRewardValue(moduleId);
  ins->Grant(amount);
  LogSdk::LogError("副模块【{}】增加金币:{}", moduleId, amount);
  const int granted = DataManager::GetViceModelRewardTimesOfTotal(moduleId);
  DataManager::SetViceModelRewardTimesOfTotal(moduleId, SaturatingAdd(granted, 1));
  AnnounceStatus(true);
  LogSdk::LogError("-----------------");
  return amount;
}

std::string RewardGiftSDK::FormatMoney(int cents) { return GroupedTwoDecimalsText(cents / 100.0); }

}  // namespace drophop
