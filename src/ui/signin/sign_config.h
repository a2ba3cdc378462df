#pragma once

#include <vector>

namespace drophop {

class Table;

// One login day's gift.
struct SignConfig {
  // How many multipliers the strip shows.
  static constexpr int TileCount = 6;

  float rewardCoin = 0;
  // The first is the one that is won; the others only fill the strip.
  std::vector<float> rewardRatio;

  // Reads and checks the whole table: entry i serves login day i + 1.
  static std::vector<SignConfig> ReadAll(const Table& table);
};

}  // namespace drophop
