#pragma once

#include "board/scene/board_layout.h"
#include "ui/scene/layers.h"

namespace drophop {

// Builds the main screen on the shell: the board in the world, and its heads-up display.
void BuildBoard(const Layers& layers);

// Its parts. `board` is the root in the world, and `overlay` the part of the canvas that goes wherever the board goes.
void BuildCabinet(Object& board);
void BuildBalls(Object& board);
void BuildObstacleField(Object& board);
void BuildHoles(Object& board, Object& overlay);
void BuildCollectorBar(Object& overlay);
void BuildBoardHud(const Layers& layers, Object& board);
void BuildSlotMachine(const Layers& layers, Object& board);
void BuildRewardList(Object& canvas);
void BuildPowerUps(const Layers& layers);
void BuildAngel(const Layers& layers, Object& board);

// The order of drawing in the board's world: the larger lies behind. The balls fall at 6.45.
namespace depth {
constexpr float Felt = 20, Sockets = 15, HoleBack = 10, Pegs = 8, Blocks = 7, HoleFront = 5, Cabinet = 4, Effects = 0;
}

// A picture in the world at the size that it was drawn for. `at` is in the parent's world units.
Image& WorldPicture(Object& parent, std::string_view name, Sprite sprite, Vec2 at = {}, float z = 0);

}  // namespace drophop
