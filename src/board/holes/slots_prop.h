#pragma once

#include <vector>

#include "foundation/tables/threshold_table.h"

namespace drophop {

// What a bottom hole pays. Tables and analytics know the members by number and by name.
enum class SlotsType {
  StartMachineSlots,
  AddCoin,
  AddMoney,
  AllEntityToCoin,
  AllEmptyToCoin,
  ReplaceObstacleToMoney,
  AddBall,
  InPowerBall,
  // The three generate prizes are shown, and pay nothing.
  GenerateLightCoin,
  GenerateIceMoney,
  GenerateBoom,
  // Stands in the prize table for the day's next prize of the special table.
  Special,
};

constexpr bool IsGeneratePrize(SlotsType type) {
  return type == SlotsType::GenerateLightCoin || type == SlotsType::GenerateIceMoney || type == SlotsType::GenerateBoom;
}

// One prize.
struct SlotsProp {
  SlotsType type = SlotsType::AddCoin;
  // Coins, cents, blocks or balls, as the type says.
  int addQty = 0;
  // Its weight in the draw.
  double probability = 0;
};

// Rows of prizes by the money balance.
using SlotsPropTable = ThresholdTable<std::vector<SlotsProp>>;

// Refuses a row from which a draw might never end.
SlotsPropTable ReadPrizeTable(const Table& table);
SlotsPropTable ReadSpecialPrizeTable(const Table& table);

}  // namespace drophop
