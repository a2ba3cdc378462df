#include "reward/dialog/submit_panels.h"

#include "platform/text/pattern.h"
#include "platform/text/strings.h"
#include "reward/data_manager.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {

bool SubmitUI::IsEmail(std::string_view text) {
  static const Pattern address(R"(([a-zA-Z0-9_\.\-])+\@(([a-zA-Z0-9\-])+\.)+([a-zA-Z0-9]{2,5})+)");
  return address.IsMatch(text);
}

void SubmitUI::Show(Action BackCallback, Action SubmitCallback) {
  object.SetActive(true);
  Bind(*btnSubmit, [this, submit = std::move(SubmitCallback)] { OnClick_SubmitBtn(submit); });
  Bind(*BtnBack, std::move(BackCallback));
}

void SubmitUI::OnClick_SubmitBtn(const Action& callback) {
  const std::string email(Trim(txtEmail->GetText()));
  const std::string paypal(Trim(txtPaypal->GetText()));
  if (email.empty()) {
    StartRoutine(ShowTip("Please fill in the mail"));
  } else if (!IsEmail(email)) {
    StartRoutine(ShowTip("Wrong email, please refill in"));
  } else if (paypal.empty()) {
    StartRoutine(ShowTip("Please fill in the paypal account"));
  } else {
    DataManager::Email.Set(email);
    DataManager::Paypal.Set(paypal);
    callback();
  }
}

void SubmitConfigUI::Show(Action backCallback, Action okCallback) {
  object.SetActive(true);
  txtEmail->text = DataManager::Email.Get();
  txtPaypal->text = DataManager::Paypal.Get();
  Bind(*btnOk, std::move(okCallback));
  Bind(*btnBack, std::move(backCallback));
}

void WarningUI::Show(const Action& CloseCallback) {
  object.SetActive(true);
  Bind(*btnSubmit, CloseCallback);
  Bind(*BtnBack, CloseCallback);
}

void SubmitSuccessUI::Show(const Action& CloseCallback) {
  object.SetActive(true);
  txtEmail->text = "If you meet any problems, feel free to contact us via: " + RewardGiftSDK::ins->GetServiceEmail();
  Bind(*btnSubmit, CloseCallback);
  Bind(*BtnBack, CloseCallback);
}

}  // namespace drophop
