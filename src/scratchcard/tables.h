#pragma once

#include <functional>
#include <map>
#include <vector>

#include "foundation/helpers/q_mathf.h"
#include "foundation/tables/threshold_table.h"
#include "scratchcard/records.h"

namespace drophop::ScratchCard {

// The weight of an amount list also names the size of its prizes.
constexpr double BigWeight = 0.2, MiddleWeight = 0.3, SmallWeight = 0.5;

// Three lists of amounts with their weights: the big list first, the small one last.
using AmountRow = WeightTable<std::vector<int>>;
using AmountTable = ThresholdTable<AmountRow>;

// The activity's eight tables. Every threshold is one on the player's cents.
struct Tables {
  using Loader = std::function<Table(std::string_view path)>;

  // Checks all that the prize engine and the tasks rely on; a fault is a `FatalError`.
  static Tables ParseJson(const Loader& load = Table::Load);

  ThresholdTable<LimitConfig> litmitCoinfigDic;
  // Each row begins with the empty kind.
  ThresholdTable<std::vector<RewardProbabilityConfig>> rewardProbabilityCoinfigDic;
  AmountTable coinConfigDic, moneyConfigDic, pointConfigDic;
  // The cents that today's tasks pay.
  ThresholdTable<std::vector<int>> taskConfigDic;
  // For the cents of a task, the points that its first, second and third completion cost.
  std::map<int, std::vector<int>> taskTimesConfigDic;
  // The prizes of every symbol, in the order of the symbols.
  std::vector<Reward> RewardList;
};

}  // namespace drophop::ScratchCard
