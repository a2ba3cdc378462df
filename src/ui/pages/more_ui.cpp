/*
 * Handles the buttons of the More page: each handler reports the tap through Tapped(), opens its
 * page and then logs a MoreUI event, so one press leaves two records. Redeem alone goes through a
 * UIManager method instead of a popup's Show().
 */
#include "ui/pages/more_ui.h"

#include "redeem/power_ball_ui.h"
#include "services/q_sdk.h"
#include "ui/pages/contact_us_ui.h"
#include "ui/pages/settings_ui.h"
#include "ui/ui_manager.h"

namespace drophop {

void MoreUI::OnBtnRedeem() {
  Tapped("btnRedeem");
  UIManager::ins->OpenRedeemUI("click_settings_redeem");
  Q_SDK::EventLog(EVENTLOG::MoreUI, "click", "redeem");
}

void MoreUI::OnBtnPowerball() {
  Tapped("btnPowerball");
  UIManager::ins->popups.powerBallUI->Show();
  Q_SDK::EventLog(EVENTLOG::MoreUI, "click", "powerball");
}

void MoreUI::OnBtnSettings() {
  Tapped("btnSettings");
  UIManager::ins->popups.settingsUI->Show();
  Q_SDK::EventLog(EVENTLOG::MoreUI, "click", "settings");
}

void MoreUI::OnBtnContactUs() {
  Tapped("btnContactUs");
  UIManager::ins->popups.contactUsUI->Show();
  Q_SDK::EventLog(EVENTLOG::MoreUI, "click", "contactus");
}

}  // namespace drophop
