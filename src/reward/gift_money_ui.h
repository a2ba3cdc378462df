#pragma once

#include "platform/scene/object.h"

namespace drophop {

// The floating widget that shows the reward service's balance.
class GiftMoneyUI : public Component {
 public:
  static inline Handle<GiftMoneyUI> instance;

  // Works by scale, and so apart from whether the feature is open.
  void ShowMoneyUI(bool show) { object.SetScale(show ? 1 : 0); }
  void DragMoneyUI(bool drag) { isDraggable = drag; }

 private:
  bool isDraggable = false;
};

}  // namespace drophop
