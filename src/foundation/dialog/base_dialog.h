#pragma once

#include <string>

#include "platform/tween/animator.h"

namespace drophop {

// A dialog that is made for one showing and destroyed when it closes. Its animator, if it has one, rests in the state
// "Idle" and knows the triggers "show" and "hide".
class BaseDialog : public Component {
 public:
  // The one that was made last.
  static inline Handle<BaseDialog> instance;

  // That of the same object unless set.
  Handle<Animator> anim;
  // The animator's closing clip, after which the dialog is destroyed; empty to close at once.
  std::string hidingAnimation;
  // Draws the dialog above the rest of the interface.
  bool isTop = false;

  Handlers<BaseDialog&> onDialogOpened;
  // When closing begins, and when it is over.
  Handlers<BaseDialog&> onDialogClosed;
  Handlers<> onDialogCompleteClosed;

  virtual void Show();
  virtual void OnBackPressed() { Close(); }
  virtual void Close();
  void Hide() { object.SetActive(false); }
  bool IsIdle() const { return anim && anim->CurrentState() == "Idle"; }

 protected:
  void Awake() override;
  void Start() override;
  virtual void OnDialogCompleteClosed();

 private:
  void DoClose();

  bool isClosed = false;
};

}  // namespace drophop
