#pragma once

#include <string>

#include "ui/pages/info_page.h"

namespace drophop {

// Shows the support address: the reward server's, or until that is known the one in the settings.
class ContactUsUI : public InfoPage {
 public:
  ContactUsUI() : InfoPage("ContactUsUIScene") {}

  // The address follows the text that the scene gives it.
  Handle<Text> txtEmail;

  void OnBtnOk();

 private:
  void OnStart() override { oldTxt = txtEmail->text; }
  bool CustomShow() override;

  std::string oldTxt;
};

}  // namespace drophop
