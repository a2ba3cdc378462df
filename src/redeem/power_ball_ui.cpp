/*
 * Fills the ticket page from the player's saved numbers and progress, and answers the redeem
 * button with one of two tips.
 */
#include "redeem/power_ball_ui.h"

#include "player/player_data_manager.h"
#include "redeem/redeem_common.h"
#include "services/q_sdk.h"

namespace drophop {

using Player = PlayerDataManager;

bool PowerBallUI::CustomShow() {
  InfoPage::CustomShow();
  const auto ticket = Player::BlColorBallWinNum.Get();
  for (size_t i = 0; i < progressList.size(); ++i) {
    // This reaches the plain number and the one on the mark, so both read the same.
    for (Text* number : progressList[i]->GetAllInChildren<Text>()) number->text = std::to_string(ticket[i]);
    // Matches are made from left to right, so a progress of 3 marks the entries 0 to 2.
    progressList[i]->Find("Have")->SetActive(static_cast<int>(i) < Player::BlColorBallProgress.Get());
  }
  nodeTips->Destroy();
  return true;
}

void PowerBallUI::OnBtnRemeed() {
  Tapped("btnRemeed");
  const int progress = Player::BlColorBallProgress.Get();
  const bool isComplete = progress >= std::ssize(progressList);
  // Only a complete ticket is reported; the tip is shown either way.
  if (isComplete) redeem::ReportRedemption(progress, "PowerBall", Player::PowerBallRedeemTime.Get());
  completeTip->SetActive(isComplete);
  incompleteTip->SetActive(!isComplete);
  redeem::PopTip(*nodeTips, Ease::OutQuad, Ease::OutQuad);
  Q_SDK::EventLog(EVENTLOG::PowerballRedeemUI, "click", "redeem");
}

}  // namespace drophop
