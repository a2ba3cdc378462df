/*
 * Turns the block tables into typed rows and checks their values while reading. Each public reader
 * hands `ThresholdTable` a function that parses a single row; for refills that is `ReadRefillRow`,
 * which calls `ReadWeights` once for each `RefillCase`.
 */
#include "board/obstacles/obstacle_tables.h"

namespace drophop {
namespace {

// Far above any sensible value, and low enough that no sum or multiple overflows.
constexpr int MaxBlockCount = 10'000;
constexpr int MaxHitCoins = 1'000'000;

ObstacleCreateConfig ReadCreateEntry(const Table& entry) {
  const auto type = entry["type"].Enum<ObstacleType>();
  // `count` belongs to the enum but only marks its end, so a row must not name it.
  entry["type"].Require(type != ObstacleType::count, "is not a kind of block");
  return {type, entry["count"].Int(0, MaxBlockCount)};
}

WeightTable<ObstacleType> ReadWeights(const Table& odds) {
  WeightTable<ObstacleType> weights;
  for (const ObstacleType kind : {ObstacleType::coin, ObstacleType::money, ObstacleType::entity}) {
    weights.emplace_back(kind, odds[NameOf(kind)].Number(0));
  }
  // One positive weight is enough: 0, 0 and 5 pass, while three zeros would leave a draw nothing
  // to pick.
  odds.Require(std::ranges::any_of(weights, [](const auto& weight) { return weight.second > 0; }),
               "needs a weight above 0");
  return weights;
}

HitCreateObstacleConfig ReadRefillRow(const Table& row) {
  HitCreateObstacleConfig config{.createObstacleThreshold = row["createObstacleThreshold"].Float(0, 1)};
  for (size_t i = 0; i < config.weights.size(); ++i) {
    // The case number is the key in both groups and does not restart: case 2 is read from
    // `hitCoin` under "2", case 3 from `hitMoney` under "3". Reordering `RefillCase` changes which
    // odds are read.
    const bool isAfterMoney = static_cast<RefillCase>(i) >= RefillCase::SurplusFewGrey;
    config.weights[i] = ReadWeights(row[isAfterMoney ? "hitMoney" : "hitCoin"][std::to_string(i)]);
  }
  return config;
}

}  // namespace

ThresholdTable<std::vector<ObstacleCreateConfig>> ReadObstacleCreateConfig(const Table& table) {
  return {table, [](const Table& row) { return row.List(ReadCreateEntry); }, AboveAllKeys::KeepRow};
}

ThresholdTable<HitCreateObstacleConfig> ReadHitCreateObstacleConfig(const Table& table) {
  return {table, ReadRefillRow, AboveAllKeys::KeepRow};
}

ThresholdTable<int> ReadHitCoinConfig(const Table& table) {
  return {table, [](const Table& coins) { return coins.Int(0, MaxHitCoins); }, AboveAllKeys::KeepRow};
}

}  // namespace drophop
