#pragma once

#include <string>
#include <vector>

#include "foundation/tables/threshold_table.h"
#include "player/player_data_manager.h"

namespace drophop {

// One code for each draw that the player ever makes; the last serves for all later ones.
class DrawScript {
 public:
  explicit DrawScript(const Table& table) : codes(table.List(&Table::Text, 1)) {}

  // "A1" to "A5" and "R1" are the ticket's own numbers. "M1" is a white number that is nowhere on the ticket, "M2" a
  // red one that is not the ticket's. Any other code draws 0.
  int NumberOf(int draw, const PlayerDataManager::Ticket& ticket) const;

 private:
  std::vector<std::string> codes;
};

// The weights of paying a cent and of paying coins.
struct BlColorBallHitProbability {
  float money, coin;
};

// By the player's money in cents.
ThresholdTable<BlColorBallHitProbability> ReadHitProbabilities(const Table& table);
// The coins of one hit, by the player's coins.
ThresholdTable<int> ReadHitCoins(const Table& table);

}  // namespace drophop
