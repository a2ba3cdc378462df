/*
 * Runs one launch of a scene: ticks it unless it is suspended in the background, and saves on a
 * background switch and at the end.
 */
#include "app/running_game.h"

#include "platform/core/random.h"
#include "platform/ui/display.h"

namespace drophop {

RunningGame::RunningGame(Device& device, uint64_t seed, PixelSize windowSize, const Action& buildScene)
    : device(device) {
  // Seeded before the scene is built, so that random numbers drawn while building follow from the
  // seed too.
  Random::Seed(seed);
  Display::Resize(windowSize);
  scene.Build(buildScene);
}

void RunningGame::Tick() {
  if (!Scene::IsSuspended(Suspension::Background)) scene.Tick();
  device.EndTick();
}

void RunningGame::SetBackground(bool isInBackground) {
  isInBackground ? Scene::Suspend(Suspension::Background) : Scene::Resume(Suspension::Background);
  device.Save();
}

void RunningGame::Quit() {
  scene.Quit();
  device.Save();
}

}  // namespace drophop
