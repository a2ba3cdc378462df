#pragma once

#include "board/scene/board_layout.h"

// The staggered grid on which pegs and blocks stand. Rows 0 to 5 hold the blocks; the rows just above and below them,
// the pegs.
namespace drophop::grid {

constexpr int BlockRows = 6;
// Canvas units. The gaps that these leave between two blocks must stay wider than any ball.
constexpr Vec2 Pitch{138, 105};
constexpr float FirstRowY = 182;

constexpr bool IsShort(int row) { return row % 2 == 0; }
constexpr int PlacesIn(int row) { return IsShort(row) ? 6 : 7; }

// In the world.
inline Vec2 Place(int row, int column) {
  const float fromMiddle = static_cast<float>(column) - static_cast<float>(PlacesIn(row) - 1) / 2;
  return layout::ToWorld({fromMiddle * Pitch.x, FirstRowY - static_cast<float>(row) * Pitch.y});
}

}  // namespace drophop::grid
