/*
 * Closes the contact page on OK, and fills in the address again at each showing.
 */
#include "ui/pages/contact_us_ui.h"

#include "platform/storage/settings.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {

void ContactUsUI::OnBtnOk() {
  Tapped("btnOk");
  Hide();
}

bool ContactUsUI::CustomShow() {
  InfoPage::CustomShow();
  const Handle<RewardGiftSDK> service = RewardGiftSDK::Ins();
  const std::string address = service ? service->GetServiceEmail() : "";
  // Built from oldTxt and not from the label's present text, or a second showing would append a
  // second address.
  txtEmail->text = oldTxt + (address.empty() ? Settings::Current().application.supportEmail : address);
  return true;
}

}  // namespace drophop
