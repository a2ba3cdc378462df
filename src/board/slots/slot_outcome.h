#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/tables/threshold_table.h"

namespace drophop {

// What a spin pays. Tables and analytics know the members by number and by name.
enum class SlotMachineType {
  Null,
  AllToMoney,
  EmptyToMoney,
  InPowerBall,
  CoinToLightCoin,
  Row4ToIceMoney,
  FixedPosToBoom,
  DropBall,
  AddBall,
};

// What started a spin; it selects the table of outcomes.
enum class SlotTriggerType { slot, hole };

constexpr int SlotSymbolCount = 20;

// The symbol of each reel, from left to right.
using ReelSymbols = std::array<int, 3>;

// One outcome, and one entry of a table.
struct SlotMachine {
  SlotMachineType type = SlotMachineType::Null;
  // Blocks or balls, as the type says.
  int addQty = 0;
  // Its weight in an ordinary draw, and in one that was paid for with a video.
  double probability = 0, adProbability = 0;
  // Seconds over which `DropBall` spreads its balls; 0 drops them at once.
  float duration = 0;
  // Without them the reels stop on symbols that do not match.
  std::optional<ReelSymbols> img;

  bool IsWin() const { return type != SlotMachineType::Null; }
  // For the debug overlay.
  std::string Text() const;
};

// Rows of outcomes by the money balance.
using SlotMachineTable = ThresholdTable<std::vector<SlotMachine>>;

// Refuses a symbol that the reels do not have, and a row that could not pay a forced win.
SlotMachineTable ReadSlotMachineTable(const Table& table);

}  // namespace drophop
