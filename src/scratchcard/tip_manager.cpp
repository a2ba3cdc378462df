#include "scratchcard/tip_manager.h"

#include <algorithm>

#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "ui/effects/clear_place.h"

namespace drophop::ScratchCard {

void SysTip::Show(std::string_view content) {
  constexpr float RiseSeconds = 1;
  contentText->text = content;
  object.SetActive(true);
  // Slow at first, so that it can be read.
  tween::Fade(object.Require<CanvasGroup>(), 0, RiseSeconds).SetEase(Ease::InCubic);
  tween::MoveY(object, Rise, RiseSeconds).OnComplete([this] { ResetTip(); });
}

void SysTip::ResetTip() {
  object.SetActive(false);
  object.position = {0, 0};
  object.Require<CanvasGroup>().alpha = 1;
}

void TipManager::ShowSysTip(std::string_view content) {
  constexpr int Growth = 5;
  // Where the tips start, and the band through which one rises while it can still be read. Those that rise at once
  // start from one place.
  constexpr float Start = -280, Lowest = -800, Highest = 600;
  constexpr Vec2 Band{680, 120 + SysTip::Rise / 2};
  const bool isAnyShowing =
      std::ranges::any_of(tipPool, [](const Handle<SysTip>& tip) { return tip->object.IsActive(); });
  if (!isAnyShowing) {
    constexpr float Middle = SysTip::Rise / 4;
    object.position.y = ClearestHeight(Start + Middle, Lowest + Middle, Highest + Middle, Band, object) - Middle;
  }
  if (!GetTipForPool()) {
    for (int i = 0; i < Growth; ++i) tipPool.emplace_back(object.Instantiate(toast, "sysTip").Require<SysTip>());
    NoteAhead(tipPool.size());
  }
  GetTipForPool()->Show(content);
  NoteActive(tipPool);
}

SysTip* TipManager::GetTipForPool() const {
  const auto free = std::ranges::find_if(tipPool, [](const Handle<SysTip>& tip) { return !tip->object.IsActive(); });
  return free == tipPool.end() ? nullptr : free->Get();
}

}  // namespace drophop::ScratchCard
