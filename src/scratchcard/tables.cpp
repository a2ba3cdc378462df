/*
 * Reads the activity's JSON tables into typed rows and checks them on the way, so that a bad table
 * stops the load and not a later draw. The small readers each turn one row or list into a value,
 * and `ParseJson` puts their results together. Rewards and task costs are read first, because
 * other tables are checked against them: an amount needs a reward record that pays it, and a task
 * needs a list of costs. A new table that refers to either must also be read after them.
 */
#include "scratchcard/tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/text/strings.h"

namespace drophop::ScratchCard {
namespace {

using TaskCosts = std::map<int, std::vector<int>>;

LimitConfig ReadLimit(const Table& row) { return {row["money"].Int(0), row["coin"].Int(0), row["point"].Int(0)}; }

// `front()` on an empty vector is undefined, so the list must hold at least one kind by the time
// the first check runs.
std::vector<RewardProbabilityConfig> ReadProbabilities(const Table& row) {
  const auto kinds = row.List(
      [](const Table& kind) {
        return RewardProbabilityConfig{kind["type"].Enum<rewardType>(), kind["probability"].Number(0)};
      },
      1);
  row.Require(kinds.front().type == rewardType::empty, "must begin with the empty kind");
  // The loop goes over the members of the enum, not over the row, so a missing kind counts 0 and a
  // repeated one counts 2, and both fail. A member added to `rewardType` is therefore demanded of
  // every row at once.
  for (const auto& [value, name] : MembersOf<rewardType>()) {
    const auto count = std::ranges::count(kinds, static_cast<rewardType>(value), &RewardProbabilityConfig::type);
    row.Require(count == 1, fmt::format("must hold the kind {} exactly once", name));
  }
  return kinds;
}

Reward ReadReward(const Table& record) {
  Reward reward{.type = record["type"].Enum<rewardType>()};
  // The lower bounds depend on the kind, so `type` has to be read first. A paying record needs at
  // least `FewestPrizeSymbols` symbols and an amount of 1, while one that pays nothing may have 0
  // for both.
  reward.prizeCount = record["prizeCount"].Int(reward.Pays() ? FewestPrizeSymbols : 0, SymbolsPerCard);
  reward.num = record["num"].Int(reward.Pays() ? 1 : 0);
  if (record.Has("level")) reward.level = record["level"].Enum<rewardLevel>();
  return reward;
}

std::vector<Reward> ReadRewardList(const Table& table) {
  // The result is dropped; the call is here for its check of the key. The loop below looks up only
  // the keys from 1 to `SymbolCount`.
  for (const Table& row : table.Members()) row.WholeKey();
  std::vector<Reward> list;
  for (int icon = 1; icon <= SymbolCount; ++icon) {
    for (Reward reward : table[std::to_string(icon)].List(ReadReward, 1)) {
      // The symbol stands in the key and not in the record, so `ReadReward` cannot fill it in.
      reward.icon = icon;
      list.push_back(reward);
    }
  }
  // `all_of` is true for an empty list, so this refuses a list without records as well as one in
  // which every record pays.
  table.Require(!std::ranges::all_of(list, &Reward::Pays), "must hold a record of the empty kind");
  return list;
}

// Type and number must both match: a coin prize of 50 does not allow a 50 in the money table.
AmountTable ReadAmounts(const Table& table, rewardType type, const std::vector<Reward>& rewards) {
  const auto readAmount = [&](const Table& amount) {
    const int num = amount.Int(1);
    const auto paysIt = [&](const Reward& reward) { return reward.type == type && reward.num == num; };
    amount.Require(std::ranges::any_of(rewards, paysIt),
                   fmt::format("Json/RewardConfig has no {} prize of {}", NameOf(type), num));
    return num;
  };
  return AmountTable(table, [&](const Table& row) {
    AmountRow lists;
    for (const Table& list : row.Members()) {
      // The key of a list is its weight, so "0.2" becomes 0.2. A key that is no number becomes 0
      // and fails the same range check.
      const double weight = ParseNumber<double>(list.Key()).value_or(0);
      list.Require(weight > 0 && weight <= 1, "the key must be a weight above 0, up to 1");
      lists.emplace_back(list.List(readAmount, 1), weight);
    }
    // The size is tested first, so `front()` and `back()` are not reached on an empty row.
    // Comparing doubles with `==` works here because the text "0.2" and the literal 0.2 give the
    // same double.
    row.Require(lists.size() == 3 && lists.front().second == BigWeight && lists.back().second == SmallWeight,
                "must hold three lists, the big one (0.2) first and the small one (0.5) last");
    return lists;
  });
}

TaskCosts ReadTaskCosts(const Table& table) {
  TaskCosts costs;
  for (const Table& row : table.Members()) {
    // The key is the pay of a task in cents, and the position in the list is the completion it
    // prices: the second number is the cost of the second swap of the day.
    const auto& prices = costs[row.WholeKey()] = row.List([](const Table& cost) { return cost.Int(1); });
    row.Require(prices.size() == TaskTimesPerDay, "must hold three costs");
  }
  return costs;
}

// An empty row passes, since only the upper limit is checked. Each task is just its pay in cents,
// which is also its key in `costs`.
ThresholdTable<std::vector<int>> ReadTasks(const Table& table, const TaskCosts& costs) {
  return ThresholdTable(table, [&](const Table& row) {
    row.Require(row.Items().size() <= TaskCount, "must hold at most three tasks");
    return row.List([&](const Table& task) {
      const int cents = task.Int(1);
      task.Require(costs.contains(cents), fmt::format("Json/TaskTimesConfig has no costs for {}", cents));
      return cents;
    });
  });
}

}  // namespace

Tables Tables::ParseJson(const Loader& load) {
  const std::vector<Reward> rewards = ReadRewardList(load("Json/RewardConfig"));
  const TaskCosts costs = ReadTaskCosts(load("Json/TaskTimesConfig"));
  return {.litmitCoinfigDic = ThresholdTable(load("Json/LimitConfig"), ReadLimit),
          .rewardProbabilityCoinfigDic = ThresholdTable(load("Json/RewardProbabilityConfig"), ReadProbabilities),
          .coinConfigDic = ReadAmounts(load("Json/CoinConfig"), rewardType::coin, rewards),
          .moneyConfigDic = ReadAmounts(load("Json/MoneyConfig"), rewardType::money, rewards),
          .pointConfigDic = ReadAmounts(load("Json/PointConfig"), rewardType::point, rewards),
          .taskConfigDic = ReadTasks(load("Json/TaskConfig"), costs),
          .taskTimesConfigDic = costs,
          .RewardList = rewards};
}

}  // namespace drophop::ScratchCard
