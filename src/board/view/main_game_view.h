#pragma once

#include "platform/scene/object.h"

namespace drophop {

// Shows and hides the board by moving it, so that its balls and routines go on while another view is on screen.
class MainGameView : public Component {
 public:
  MainGameView() { ins = this; }

  static inline Handle<MainGameView> ins;

  // The root of the board.
  Handle<Object> view;

  // Cancels a pending `HideDelay`.
  void Show();
  void Hide();
  void HideDelay(float dt);

 private:
  Routine DelayHide(float dt);
};

}  // namespace drophop
