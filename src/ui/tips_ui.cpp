#include "ui/tips_ui.h"

#include "ui/effects/clear_place.h"

namespace drophop {

void TipsUI::Show(std::string_view message, float hideTime) {
  // Low in the middle, or else near it, wherever it hides least of the page that it speaks of.
  constexpr float Preferred = -180, Lowest = -760, Highest = 760;
  hideTimer.Cancel();
  text->text = message;
  if (plate) {
    const bool isOneLine = text->PreferredSize().y < text->style.size * 1.5f;
    const auto& [size, sprite] = plates[isOneLine ? 0 : 1];
    object.size = size;
    plate->sprite = sprite;
    object.position.y = ClearestHeight(Preferred, Lowest, Highest, object.LocalRect().Size(), object);
  }
  object.SetActive(true);
  hideTimer = After(hideTime, [this] { AutoHide(); });
}

}  // namespace drophop
