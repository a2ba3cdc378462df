#pragma once

#include "app/game_scene.h"
#include "platform/device.h"
#include "platform/scene/scene.h"

namespace drophop {

// One launch of the game on a device. The window, the driver and the benchmark all run it.
class RunningGame {
 public:
  // A test may build another scene than the game's.
  RunningGame(Device& device, uint64_t seed, PixelSize windowSize, const Action& buildScene = BuildGameScene);

  // A sixtieth of a second, ending in one commit of the saved state. In the background only the clock moves.
  void Tick();
  void SetBackground(bool isInBackground);
  // The orderly end. Without it, the game ends as if it had been killed.
  void Quit();

 private:
  Device& device;
  Scene scene;
};

}  // namespace drophop
