#include "board/slots/slot_machine_item.h"

#include <algorithm>

#include "board/slots/slot_machine_manager.h"
#include "platform/core/random.h"

namespace drophop {

void SlotMachineItem::Awake() {
  sprites = object.GetAllInChildren<Image>();
  lastSprite = sprites.back();
}

void SlotMachineItem::Update() {
  if (!SlotMachineManager::ins->isRun || currentSpeed == 0) return;
  for (Image* image : sprites) image->object.position.y -= currentSpeed;

  Image& lowest = *sprites[indexResetPos];
  if (lowest.object.position.y >= -Pitch) return;
  lowest.object.position.y = lastSprite->object.position.y + Pitch;
  lowest.sprite = Random::Pick(SlotMachineManager::ins->ImgList);
  lastSprite = &lowest;
  indexResetPos = (indexResetPos + 1) % sprites.size();
}

void SlotMachineItem::StartMachine(float speed, float delay, int symbol) {
  change.Stop();
  change = StartRoutine(SyncStartMachine(speed, delay, symbol));
}

Routine SlotMachineItem::SyncStartMachine(float speed, float delay, int symbol) {
  co_await Seconds(delay);
  imgIndex = symbol;
  currentSpeed = speed;
}

void SlotMachineItem::StopMachine(int symbol) {
  if (symbol >= 0) imgIndex = symbol;
  // A start that came after this would leave the reel frozen between two symbols.
  change.Stop();
  if (currentSpeed > 0) change = StartRoutine(SyncStopMachine());
}

Routine SlotMachineItem::SyncStopMachine() {
  // Just after a start the column is still climbing back from below the window.
  const auto highest = [this] {
    return *std::ranges::max_element(sprites, {}, [](const Image* image) { return image->object.position.y; });
  };
  while (highest()->object.position.y <= 0) co_await NextTick();

  lastSpriteTemp = highest();
  lastSpriteTemp->sprite = SlotMachineManager::ins->ImgList.at(static_cast<size_t>(imgIndex));
  co_await Until([this] { return lastSpriteTemp->object.position.y <= 0; });
  currentSpeed = 0;
  StartRoutine(ReturnZero());
}

// Closes the column again around the symbol that it stopped on, one picture below it and the rest above, in the order
// in which they are moved to the top: the next start then has a picture coming into the window at once.
Routine SlotMachineItem::ReturnZero() {
  lastSpriteTemp->object.position = {0, 0};
  co_await NextTick();
  const size_t count = sprites.size();
  const size_t stopped = static_cast<size_t>(std::ranges::find(sprites, lastSpriteTemp.Get()) - sprites.begin());
  indexResetPos = (stopped + count - 1) % count;
  for (size_t step = 0; step < count; ++step) {
    Image& image = *sprites[(indexResetPos + step) % count];
    image.object.position = {0, Pitch * (static_cast<float>(step) - 1)};
    lastSprite = &image;
  }
}

}  // namespace drophop
