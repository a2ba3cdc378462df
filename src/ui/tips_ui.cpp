#include "ui/tips_ui.h"

namespace drophop {

void TipsUI::Show(std::string_view message, float hideTime) {
  hideTimer.Cancel();
  text->text = message;
  object.SetActive(true);
  hideTimer = After(hideTime, [this] { AutoHide(); });
}

}  // namespace drophop
