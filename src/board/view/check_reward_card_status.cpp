/*
 * Switches the main screen between a form with cash texts and buttons and one without. It starts
 * without them, while a routine waits for the reward service to exist and be open. The routine
 * then has the obstacles and the bottom slots set up, and turns the cash parts on. It runs once
 * and does not watch for the service closing again.
 */
#include "board/view/check_reward_card_status.h"

#include "board/holes/bottom_slots_manager.h"
#include "board/obstacles/obstacle_manager.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {
namespace {

constexpr std::string_view blColorBallTitleTextOpenRcStr = "Match 5+ to win $10000!";
constexpr std::string_view blColorBallTitleTextCloseRcStr = "Match 5+ to win big prize!";

}  // namespace

void CheckRewardCardStatus::Awake() {
  SetCashPartsShown(false);
  StartRoutine(OpenWithRewardService());
}

Routine CheckRewardCardStatus::OpenWithRewardService() {
  co_await Until([] { return RewardGiftSDK::ins && !RewardGiftSDK::IsRewardClosed(); });
  // Either manager may be absent at this point, and its step is then skipped.
  if (ObstacleManager::ins) ObstacleManager::ins->CreateSceneObstacleForConfig();
  if (BottomSlotsManager::ins) BottomSlotsManager::ins->InitBottomType();
  SetCashPartsShown(true);
}

void CheckRewardCardStatus::SetCashPartsShown(bool isShown) {
  blColorBallTitleText->text = isShown ? blColorBallTitleTextOpenRcStr : blColorBallTitleTextCloseRcStr;
  blColorBallBtnInfo->SetActive(isShown);
  screenTitleText->text = blColorBallTitleText->text;
  screenBtnInfo->SetActive(isShown);
  if (isShown) {
    money->Create(true);
  } else {
    money->Destroy(true);
  }
  // Scaled to 0 rather than deactivated, unlike the info buttons.
  adButton->SetScale(isShown ? 1 : 0);
  loadingInfo->object.SetActive(isShown);
}

}  // namespace drophop
