#pragma once

#include <string>

namespace drophop::ScratchCard {

enum class rewardType { coin, money, point, empty };
enum class rewardLevel { small, middle, big };

constexpr int SymbolCount = 20;
constexpr int SymbolsPerCard = 8;
constexpr int FewestPrizeSymbols = 2;

constexpr int TaskCount = 3;
constexpr int TaskTimesPerDay = 3;

// What cards may pay while the row is in force.
struct LimitConfig {
  int money = 0;  // cents
  int coin = 0;
  int point = 0;
};

struct RewardProbabilityConfig {
  rewardType type = rewardType::empty;
  double probability = 0;  // a relative weight
};

// One card prize.
struct Reward {
  // How many of the card's symbols show it.
  int prizeCount = 0;
  rewardType type = rewardType::empty;
  int num = 0;   // cents for money
  int icon = 0;  // the symbol, from 1
  rewardLevel level = rewardLevel::small;

  bool Pays() const { return type != rewardType::empty; }
  // Money in dollars, the other kinds as they are.
  std::string NumText() const;
};

// One of today's exchanges of points for cash.
struct TaskConfig {
  int taskId = 0;
  int taskRewardMoney = 0;  // cents
  int costPoint = 0;
  int todayTaskCompleteTimes = 0;

  bool IsOpen() const { return todayTaskCompleteTimes < TaskTimesPerDay; }
};

}  // namespace drophop::ScratchCard
