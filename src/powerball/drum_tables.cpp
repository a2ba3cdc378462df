/*
 * Turns the scripted draws into ball numbers and reads the two tables that price an obstacle hit.
 * The draw's index picks a code, and the code is resolved against the ticket passed in, so one
 * script gives different numbers for different tickets.
 */
#include "powerball/drum_tables.h"

#include <algorithm>
#include <span>

#include "platform/core/random.h"
#include "powerball/bl_color_ball_type.h"

namespace drophop {
namespace {

constexpr std::array<std::string_view, TicketLength> SlotCodes{"A1", "A2", "A3", "A4", "A5", "R1"};

int NumberOtherThan(std::span<const int> taken, BlColorBallType type) {
  // Draws again until the number is not in `taken`, so it ends only if `taken` leaves some number
  // of that colour free.
  for (;;) {
    const int number = Random::Int(1, HighestNumber(type));
    if (std::ranges::find(taken, number) == taken.end()) return number;
  }
}

}  // namespace

int DrawScript::NumberOf(int draw, const PlayerDataManager::Ticket& ticket) const {
  // An index below 0 counts as 0, and one past the end as the last: with 20 codes, draw 25 reads
  // codes[19].
  const std::string& code = codes[std::min(static_cast<size_t>(std::max(draw, 0)), codes.size() - 1)];
  if (code == "M1") return NumberOtherThan(ticket, BlColorBallType::white);
  if (code == "M2") return NumberOtherThan(std::span(ticket).last(1), BlColorBallType::red);
  for (size_t slot = 0; slot < SlotCodes.size(); ++slot) {
    if (code == SlotCodes[slot]) return ticket[slot];
  }
  return 0;
}

ThresholdTable<BlColorBallHitProbability> ReadHitProbabilities(const Table& table) {
  const auto readRow = [](const Table& row) {
    const BlColorBallHitProbability weights{row["money"].Float(0), row["coin"].Float(0)};
    row.Require(weights.money + weights.coin >= 1, "the weights must add up to at least 1");
    return weights;
  };
  return {table, readRow, AboveAllKeys::KeepRow};
}

ThresholdTable<int> ReadHitCoins(const Table& table) {
  return {table, [](const Table& coins) { return coins.Int(0); }, AboveAllKeys::KeepRow};
}

}  // namespace drophop
