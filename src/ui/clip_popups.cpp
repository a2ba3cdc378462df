/*
 * Starts a clip along with the popup's opening and lets the clip's end decide what follows.
 */
#include "ui/clip_popups.h"

namespace drophop {

bool ClipPopup::CustomShow() {
  NormalPopup::CustomShow();
  skeleton->Play(ClipName());
  skeleton->onComplete.Add(this, &ClipPopup::OnComplete);
  return true;
}

void TransitionPopup::ShowOnce(Action endAction) {
  Show();
  spineEndAction = std::move(endAction);
}

void TransitionPopup::OnClipEnd() {
  // Runs a copy, so the action may replace the member while it runs.
  if (const Action endAction = spineEndAction) endAction();
  Hide();
}

void MoneyBig::Show(int gainType, Action onHidden) {
  // Set before showing, because ClipName reads it.
  type = gainType;
  hideAction = std::move(onHidden);
  Popup::Show();
}

}  // namespace drophop
