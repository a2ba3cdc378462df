/*
 * Spawns a throwaway label that removes itself when its rise ends.
 */
#include "ui/effects/rising_text.h"

#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace drophop {

void ShowRisingText(const Template& recipe, std::string_view value, Object& parent) {
  constexpr float StillSeconds = 0.7f;
  constexpr float RiseSeconds = 1;
  constexpr float Height = 80;

  Object& copy = parent.Instantiate(recipe, "gain");
  auto& label = copy.Require<Text>();
  label.text = "+" + std::string(value);
  copy.position = {0, 0};
  // Fade and rise share delay and length, so the copy is already invisible when it is destroyed
  // after 1.7 seconds.
  tween::Fade(label, 0, RiseSeconds).SetDelay(StillSeconds);
  tween::MoveY(copy, Height, RiseSeconds).SetDelay(StillSeconds).OnComplete([&copy] { copy.Destroy(); });
}

}  // namespace drophop
