#include "scratchcard/tip_manager.h"

#include <algorithm>

#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace drophop::ScratchCard {

void SysTip::Show(std::string_view content) {
  constexpr float Height = 200, RiseSeconds = 1;
  contentText->text = content;
  object.SetActive(true);
  // Slow at first, so that it can be read.
  tween::Fade(object.Require<CanvasGroup>(), 0, RiseSeconds).SetEase(Ease::InCubic);
  tween::MoveY(object, Height, RiseSeconds).OnComplete([this] { ResetTip(); });
}

void SysTip::ResetTip() {
  object.SetActive(false);
  object.position = {0, 0};
  object.Require<CanvasGroup>().alpha = 1;
}

void TipManager::ShowSysTip(std::string_view content) {
  constexpr int Growth = 5;
  if (!GetTipForPool()) {
    for (int i = 0; i < Growth; ++i) tipPool.emplace_back(object.Instantiate(toast, "sysTip").Require<SysTip>());
  }
  GetTipForPool()->Show(content);
}

SysTip* TipManager::GetTipForPool() const {
  const auto free = std::ranges::find_if(tipPool, [](const Handle<SysTip>& tip) { return !tip->object.IsActive(); });
  return free == tipPool.end() ? nullptr : free->Get();
}

}  // namespace drophop::ScratchCard
