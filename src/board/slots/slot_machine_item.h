#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace drophop {

// One reel: its children are a column of symbols, bottom first, that scrolls down while the machine runs.
class SlotMachineItem : public Component {
 public:
  // From one symbol to the next, in canvas units.
  static constexpr float Pitch = 191;
  // For `StopMachine`: the symbol that the reel was started with.
  static constexpr int StoredSymbol = -1;

  // The symbol to stop on, and the image that carries it once the reel is stopping.
  int imgIndex = 0;
  Handle<Image> lastSpriteTemp;

  // `speed` is in canvas units a tick.
  void StartMachine(float speed, float delay, int symbol);
  // A reel that has not begun to turn stays as it is.
  void StopMachine(int symbol);

 private:
  void Awake() override;
  void Update() override;

  Routine SyncStartMachine(float speed, float delay, int symbol);
  Routine SyncStopMachine();
  Routine ReturnZero();

  std::vector<Image*> sprites;
  // The image that was put on top last, and the place in `sprites` of the one that goes there next.
  Image* lastSprite = nullptr;
  size_t indexResetPos = 0;
  float currentSpeed = 0;
  // The start or the stop that is under way.
  RoutineHandle change;
};

}  // namespace drophop
