#include "reward/dialog/dialog_panel.h"

namespace drophop {

void DialogPanel::Bind(Button& button, Action action) const {
  button.onClick.Clear();
  button.onClick.Add(this, std::move(action));
}

Routine DialogPanel::ShowTip(std::string message) const {
  Tiptext->text = std::move(message);
  Tip->SetActive(true);
  co_await Seconds(2);
  Tip->SetActive(false);
}

// The routine that would hide the bubble ends here.
void DialogPanel::OnDisable() {
  if (Tip) Tip->SetActive(false);
}

}  // namespace drophop
