#pragma once

#include "ui/pages/info_page.h"

namespace drophop {

// The menu behind the board's more button.
class MoreUI : public InfoPage {
 public:
  MoreUI() : InfoPage("moreUIScene") {}

  Handle<Button> btnRedeem, btnPowerball;

  void OnBtnRedeem();
  void OnBtnPowerball();
  void OnBtnSettings();
  void OnBtnContactUs();
};

}  // namespace drophop
