#pragma once

#include <array>

#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scratchcard/records.h"

namespace drophop::ScratchCard {

// One of a card's eight symbols.
class PropSlot : public Component {
 public:
  Handle<Image> slotImg, propImg;

  // A prize slot is in full colour, and any other grey.
  void Show(const Reward& rewardconfig, bool isPrizeSlot);
};

// The panel on a card that shows what it pays.
class rewardSlot : public Component {
 public:
  Handle<Image> img;
  Handle<Text> rewardNumText;
  // They turn against each other.
  std::array<Handle<Object>, 2> lights;

  void Show(const Reward& prizeReward);
  void ShowLight(bool isShow);
};

}  // namespace drophop::ScratchCard
