#pragma once

namespace drophop {

// Fills the current scene with the whole game.
void BuildGameScene();

}  // namespace drophop
