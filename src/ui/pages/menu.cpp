/*
 * Sends the title and the level text up while they fade, which takes 0.2 seconds, and destroys the
 * screen at 0.5, when both are done.
 */
#include "ui/pages/menu.h"

namespace drophop {

bool Menu::CustomHide() {
  constexpr float LeaveSeconds = 0.2f, HiddenAfter = 0.5f;
  constexpr Vec2 Rise{0, 100};
  for (const Handle<Vrex::Node>& text : {title, level}) {
    text->MoveBy(LeaveSeconds, Rise).SetEase(Ease::OutElastic);
    text->Sequence();
    text->Fade(LeaveSeconds, 0).SetEase(Ease::OutElastic);
    text->Sequence();
  }
  Delay(HiddenAfter);
  Finish([this] { Destroy(); });
  Sequence();
  return true;
}

}  // namespace drophop
