#pragma once

#include <array>
#include <vector>

#include "foundation/tables/threshold_table.h"

namespace drophop::Turnplate {

constexpr size_t SlotCount = 6;

enum class TurnplateRewardType { AddCoin, AddMoney, AddBall, Star };
// A small prize is won on most spins, a big one on a fixed cadence, and one that is out of range never.
enum class TurnplateRewardSize { Small, Big, OutRange };

// One slot of the wheel.
struct TurnplateRewardConfig {
  TurnplateRewardType type = TurnplateRewardType::AddCoin;
  int addQty = 0;  // coins, cents or balls
  TurnplateRewardSize size = TurnplateRewardSize::Small;
};

// Decides a spin before the wheel turns. It keeps the stored record of the money stages and their big prizes.
class TurnplateOdds {
 public:
  // Above these balances the wheel pays no more money (for good), and no coins (meanwhile).
  static constexpr int moneyClamp = 9500, coinClamp = 4'800'000;

  struct Layout {
    // In wheel order.
    std::array<TurnplateRewardConfig, SlotCount> slots;
    size_t rewardSlotIndex = 0;
  };

  // Checks the table: its stages, in ascending order of their keys in cents.
  explicit TurnplateOdds(const Table& table);

  // Spins 3, 10, 17 and so on of all time.
  static bool IsBigPrizeSpin(int number) { return number >= 3 && (number - 3) % 7 == 0; }
  Layout GetCurTurnplateRewardConfig(bool isBigReward);

 private:
  using Stage = std::vector<TurnplateRewardConfig>;
  // Whether a stage's big coin, money and ball prizes have been given.
  using Given = std::array<bool, 3>;

  const Stage& CurrentStage();
  // The place in the table of the stage of the present balance, which may lie below the current stage.
  size_t BalanceStage() const;
  void SetCurMoneyPrizeState() const;

  // One stored value for each stage. What is missing or unreadable starts at its default.
  template <class Value>
  std::vector<Value> ReadStages(std::string_view key) const;
  template <class Value>
  void WriteStages(std::string_view key, const std::vector<Value>& values) const;

  ThresholdTable<Stage> stages;
};

}  // namespace drophop::Turnplate
