#pragma once

#include <array>
#include <vector>

#include "board/obstacles/obstacle_type.h"
#include "foundation/helpers/q_mathf.h"
#include "foundation/tables/threshold_table.h"

// The three tables of the obstacle field. Above its last key, each keeps the row that was in force.
namespace drophop {

// How many blocks of a kind a new field has.
struct ObstacleCreateConfig {
  ObstacleType type;
  int count;
};

// The situations in which a cleared block is replaced, each with odds of its own. The numbers are the table's keys.
enum class RefillCase {
  // After any block but a money block or a frozen dollar.
  FewGrey,
  ManyGrey,
  NoMoneyLeft,
  // After one of those two, by the money blocks on the field against those that a new field has.
  SurplusFewGrey,
  SurplusManyGrey,
  OverHalf,
  UpToHalf,
  LastMoney,
  Count,
};

struct HitCreateObstacleConfig {
  // A cleared block is replaced only while no more than this share of the places is taken.
  float createObstacleThreshold;
  // By `RefillCase`: the weights of `coin`, `money` and `entity`.
  std::array<WeightTable<ObstacleType>, static_cast<size_t>(RefillCase::Count)> weights;
};

// By the money balance.
ThresholdTable<std::vector<ObstacleCreateConfig>> ReadObstacleCreateConfig(const Table& table);
ThresholdTable<HitCreateObstacleConfig> ReadHitCreateObstacleConfig(const Table& table);
// By the coin balance: what a hit on a coin block pays.
ThresholdTable<int> ReadHitCoinConfig(const Table& table);

}  // namespace drophop
