/*
 * Opens the privacy and terms pages, reporting each tap under the name that the button has in the
 * scene, not under the handler's name.
 */
#include "ui/pages/settings_ui.h"

#include "ui/pages/privacy_policy_ui.h"
#include "ui/pages/terms_of_service_ui.h"
#include "ui/ui_manager.h"

namespace drophop {

void SettingsUI::OnBtnPrivary() {
  Tapped("btnPrivacyPolicy");
  UIManager::ins->popups.privacyPolicyUI->Show();
}

void SettingsUI::OnBtnTs() {
  Tapped("btnTermsOfService");
  UIManager::ins->popups.termsOfServiceUI->Show();
}

}  // namespace drophop
