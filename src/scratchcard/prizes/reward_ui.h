#pragma once

#include <array>

#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scratchcard/records.h"

namespace drophop::ScratchCard {

// The popup that shows what a revealed card pays.
class RewardUI : public Component {
 public:
  // Its object carries a `CanvasGroup`.
  Handle<Image> imgTitle;
  Handle<Image> imgLight;
  // A row for each kind, in the order of `rewardType`; those that pay hold a `Text` for the amount.
  std::array<Handle<Object>, 4> rows;
  Handle<ParticleSystem> confetti;
  Handle<Button> btnContinue;

  void Show(const Reward& reward, Sprite title);
  void Hide();
};

}  // namespace drophop::ScratchCard
