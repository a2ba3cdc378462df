#pragma once

#include "platform/ui/input_field.h"
#include "ui/pages/info_page.h"

namespace drophop {

// The application for the coin gift card. It takes the coins, and that is all: what is typed is checked, and then
// neither stored, logged nor sent.
class RedeemUI_Coin_CashOut : public InfoPage {
 public:
  static constexpr std::string_view SceneName = "RedeemUI_Coin_CashOutScene";

  RedeemUI_Coin_CashOut() : InfoPage(SceneName) {}

  Handle<Vrex::Node> tips;
  Handle<InputField> if_email, if_paypal;
  // Covers the form while a submission waits; its first child turns.
  Handle<Object> loading;

  void OnBtnSubmit();
  void OnBtnClose();

 private:
  bool CustomShow() override;
  Routine Loading();
  void StopSpinner();
};

}  // namespace drophop
