#pragma once

#include "ui/pages/info_page.h"

namespace drophop {

// The way to the privacy and terms pages.
class SettingsUI : public InfoPage {
 public:
  SettingsUI() : InfoPage("SettingsUIScene") {}

  void OnBtnPrivary();
  void OnBtnTs();
};

}  // namespace drophop
