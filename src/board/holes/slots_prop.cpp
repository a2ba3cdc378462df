/*
 * Reads the rows of both prize tables and sets limits on their values. Rows for the random draw
 * get one more check, which the special table does without, since its prizes are taken in order.
 */
#include "board/holes/slots_prop.h"

namespace drophop {
namespace {

// Each of them is a body on the board.
constexpr int MaxPrizeBalls = 500;

SlotsProp ReadPrize(const Table& entry) {
  const auto type = entry["type"].Enum<SlotsType>();
  // A prize that replaces obstacles must name at least one block; other types may have a quantity
  // of 0.
  const int fewest = type == SlotsType::ReplaceObstacleToMoney ? 1 : 0;
  const int most = type == SlotsType::AddBall ? MaxPrizeBalls : INT_MAX;
  return {type, entry["addQty"].Int(fewest, most), entry["probability"].Number(0)};
}

std::vector<SlotsProp> ReadDrawnRow(const Table& row) {
  std::vector<SlotsProp> prizes = row.List(ReadPrize, 1);
  const auto isAlwaysOpen = [](const SlotsProp& prize) {
    return prize.probability > 0 && !IsGeneratePrize(prize.type);
  };
  // If the generate prizes held all the weight, they could all be held back at once and RandomType
  // would have nothing to draw.
  row.Require(std::ranges::any_of(prizes, isAlwaysOpen), "needs a weight above 0 on a prize that is no generate prize");
  return prizes;
}

}  // namespace

SlotsPropTable ReadPrizeTable(const Table& table) { return {table, ReadDrawnRow}; }

SlotsPropTable ReadSpecialPrizeTable(const Table& table) {
  return {table, [](const Table& row) { return row.List(ReadPrize); }};
}

}  // namespace drophop
