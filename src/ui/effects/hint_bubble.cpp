/*
 * Plays a hint's unfolding, pause and folding as one sequence, with a matching fade for what lies
 * beneath.
 */
#include "ui/effects/hint_bubble.h"

#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace drophop {

void PopUpHint(Object& hint, CanvasGroup* under) {
  constexpr float FoldSeconds = 0.5f, ReadingSeconds = 3.5f, GivingWaySeconds = 0.25f;
  if (under) {
    Object& covered = under->object;
    tween::Kill(covered);
    // The lower view starts to return after 0.25 + 4.25 = 4.5 seconds, just when the hint has
    // folded: 0.5 + 3.5 + 0.5.
    tween::Sequence(covered)
        .Append(tween::Fade(*under, 0, GivingWaySeconds))
        .AppendInterval(FoldSeconds + ReadingSeconds + FoldSeconds / 2)
        .Append(tween::Fade(*under, 1, GivingWaySeconds));
  }
  // Otherwise an earlier run would still hide the hint midway.
  tween::Kill(hint);
  hint.SetScale(0);
  hint.SetActive(true);
  tween::Sequence(hint)
      .Append(tween::Scale(hint, 1, FoldSeconds))
      .AppendInterval(ReadingSeconds)
      .Append(tween::Scale(hint, 0, FoldSeconds))
      .OnComplete([&hint] { hint.SetActive(false); });
}

}  // namespace drophop
