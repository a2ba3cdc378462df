/*
 * Sends both buttons down one path that reports the tap, logs the step and hides the page.
 */
#include "redeem/redeem_ui_congratulations.h"

#include "services/q_sdk.h"

namespace drophop {

void RedeemUI_Congratulations::Dismiss(std::string_view buttonId, std::string_view step) {
  Tapped(buttonId);
  Q_SDK::EventLog(EVENTLOG::RedeemUI, "CongratulationsUI", step);
  Hide();
}

}  // namespace drophop
