/*
 * Reads a config table into rows of outcomes and checks them on the way. Quantities and symbols
 * must be in range, and each row needs a win that can be forced, which the draw relies on. An
 * outcome can also be written out as text with color tags.
 */
#include "board/slots/slot_outcome.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/text/strings.h"

namespace drophop {
namespace {

// Each ball is a body on the board.
constexpr int MaxQuantity = 500;

// Such as "6-6-6".
std::optional<ReelSymbols> ReadSymbols(const Table& img) {
  const std::string text = img.Text();
  if (text.empty()) return std::nullopt;
  const std::string fault = fmt::format("must be three symbols from 0 to {}, joined by \"-\"", SlotSymbolCount - 1);
  img.Require(std::ranges::count(text, '-') == 2, fault);
  ReelSymbols symbols{};
  size_t from = 0;
  for (int& symbol : symbols) {
    // For "6-12-6" the parts start at 0, 2 and 5. The last search finds no dash, and `substr` then
    // stops at the end of the text.
    const size_t dash = text.find('-', from);
    // A part that is not a number becomes the first index out of range, which the next line
    // rejects.
    symbol = ParseNumber<int>(text.substr(from, dash - from)).value_or(SlotSymbolCount);
    img.Require(symbol < SlotSymbolCount, fault);
    from = dash + 1;
  }
  return symbols;
}

SlotMachine ReadOutcome(const Table& entry) {
  return {.type = entry["type"].Enum<SlotMachineType>(),
          .addQty = entry.Has("addQty") ? entry["addQty"].Int(0, MaxQuantity) : 0,
          .probability = entry["probability"].Number(0),
          .adProbability = entry["adProbability"].Number(0),
          .duration = entry.Has("duration") ? entry["duration"].Float() : 0,
          .img = entry.Has("img") ? ReadSymbols(entry["img"]) : std::nullopt};
}

std::vector<SlotMachine> ReadRow(const Table& row) {
  std::vector<SlotMachine> outcomes = row.List(ReadOutcome);
  // Keep this in step with the forced filter in `SlotMachineOdds::Draw`, which could otherwise be
  // left without candidates.
  const auto canBeForced = [](const SlotMachine& outcome) { return outcome.IsWin() && outcome.probability > 0; };
  row.Require(std::ranges::any_of(outcomes, canBeForced), "needs a winning entry with a probability above 0");
  return outcomes;
}

}  // namespace

std::string SlotMachine::Text() const {
  return fmt::format("type==<color=red>{}</color>,addQty==<color=red>{}</color>,img==<color=red>{}</color>",
                     NameOf(type), addQty, img ? fmt::format("{}", fmt::join(*img, "-")) : "");
}

SlotMachineTable ReadSlotMachineTable(const Table& table) { return {table, ReadRow}; }

}  // namespace drophop
