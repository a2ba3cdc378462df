#include "ui/effects/hint_bubble.h"

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace drophop {

void PopUpHint(Object& hint) {
  constexpr float FoldSeconds = 0.5f, ReadingSeconds = 3.5f;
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
