#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The menu behind the board's more button.
class MoreUI : public NormalPopup {
 public:
  Handle<Component> btnRedeem, btnPowerball;
};

}  // namespace drophop
