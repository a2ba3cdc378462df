#pragma once

#include "platform/ui/input_field.h"
#include "reward/dialog/dialog_panel.h"

// The panels of the cash-out request. Each `Show` activates its panel. What the player types is stored and sent, and
// never logged.
namespace drophop {

// The form.
class SubmitUI : public DialogPanel {
 public:
  Handle<InputField> txtEmail, txtPaypal;
  Handle<Button> btnSubmit, BtnBack;

  // Whether some part of the text is an address.
  static bool IsEmail(std::string_view text);
  void Show(Action BackCallback, Action SubmitCallback);

 private:
  void OnClick_SubmitBtn(const Action& callback);
};

// Shows what was typed once more, before it is sent.
class SubmitConfigUI : public DialogPanel {
 public:
  Handle<Text> txtEmail, txtPaypal;
  Handle<Button> btnBack, btnOk;

  void Show(Action backCallback, Action okCallback);
};

// For a user whom the server has flagged. Both buttons close it.
class WarningUI : public DialogPanel {
 public:
  Handle<Button> btnSubmit, BtnBack;

  void Show(const Action& CloseCallback);
};

// After the server has accepted the request. Both buttons close it.
class SubmitSuccessUI : public DialogPanel {
 public:
  Handle<Text> txtEmail;
  Handle<Button> btnSubmit, BtnBack;

  void Show(const Action& CloseCallback);
};

}  // namespace drophop
