/*
 * Carries a dialog from showing to destruction. `Show` activates the object, and triggers the
 * opening animation only from the idle state. `Close` either waits for the closing clip or goes
 * straight to `DoClose`, which destroys the object and raises the final event.
 */
#include "foundation/dialog/base_dialog.h"

#include "platform/ui/canvas.h"

namespace drophop {

void BaseDialog::Awake() {
  instance = this;
  if (!anim) anim = object.Get<Animator>();
}

void BaseDialog::Start() {
  constexpr int TopSortingOrder = 15;
  onDialogCompleteClosed.Add(this, &BaseDialog::OnDialogCompleteClosed);
  if (isTop) object.GetOrAdd<Canvas>().sortingOrder = TopSortingOrder;
}

void BaseDialog::Show() {
  object.SetActive(true);
  if (!IsIdle()) return;
  anim->SetTrigger("show");
  onDialogOpened(*this);
}

void BaseDialog::Close() {
  // A hidden dialog has no animation to wait for, and could not run the delayed step.
  if (IsIdle() && !hidingAnimation.empty() && object.IsActiveInHierarchy()) {
    anim->SetTrigger("hide");
    Timer::Schedule(*this, anim->GetClip(hidingAnimation).Length(), [this] { DoClose(); });
  } else {
    DoClose();
  }
  onDialogClosed(*this);
}

void BaseDialog::DoClose() {
  // A second `Close` during the clip can get here before the timer does. The flag lets only the
  // first call destroy the object and raise the event.
  if (std::exchange(isClosed, true)) return;
  object.Destroy();
  onDialogCompleteClosed();
}

void BaseDialog::OnDialogCompleteClosed() { onDialogCompleteClosed.Remove(this, &BaseDialog::OnDialogCompleteClosed); }

}  // namespace drophop
