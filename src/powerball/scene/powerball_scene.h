#pragma once

#include "ui/scene/layers.h"

namespace drophop {

// The drum, in the world; hidden until the game is entered.
void BuildPowerballDrum();
// The screen around it. The board must have been built.
void BuildPowerballScreen(const Layers& layers);

}  // namespace drophop
