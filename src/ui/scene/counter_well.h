#pragma once

#include "platform/kit/kit.h"

namespace drophop {

// Every screen has its row of balances at this height.
constexpr float CounterRowY = 889;

struct CounterLook {
  // Of the well and of its text.
  std::string name, textName;
  Sprite icon;
  float x, width;
  Color color;
  // Kept free at the right end.
  float margin = 22;
};

struct CounterWell {
  Object& well;
  Text& text;
  Object& icon;
};

// One balance of that row: a dark pill, with the icon over its left end.
CounterWell AddCounterWell(Object& screen, const CounterLook& look);

}  // namespace drophop
