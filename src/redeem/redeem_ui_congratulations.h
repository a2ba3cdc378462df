#pragma once

#include "ui/pages/info_page.h"

namespace drophop {

// Stands in the place of the coin form once it has been submitted.
class RedeemUI_Congratulations : public InfoPage {
 public:
  RedeemUI_Congratulations() : InfoPage("RedeemUI_CongratulationsScene") {}

  void OnBtnClose() { Dismiss("btn_close", "ClickClose"); }
  void OnBtnOk() { Dismiss("btn_ok", "ClickOk"); }

 private:
  void Dismiss(std::string_view buttonId, std::string_view step);
};

}  // namespace drophop
