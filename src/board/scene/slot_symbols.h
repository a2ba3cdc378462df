#pragma once

#include "board/slots/slot_outcome.h"
#include "platform/render/sprite.h"

namespace drophop {

// A picture on the reels, and what three of it pay in the shipped tables. One without a name never wins.
struct SlotSymbol {
  Sprite sprite;
  std::string name, prize;
};

// In the order of the indexes by which the tables know them.
std::array<SlotSymbol, SlotSymbolCount> SlotSymbols();

}  // namespace drophop
