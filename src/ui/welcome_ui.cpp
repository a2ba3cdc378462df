/*
 * Runs the welcome popup through its three clips and pays the first gift on closing. CustomShow
 * starts the appearing clip, OnClipEnd follows it with the standby clip, and OnBtnClose plays the
 * last clip and hides the popup.
 */
#include "ui/welcome_ui.h"

#include "board/game_manager.h"
#include "board/hud/main_game_ui.h"
#include "foundation/sound/q_audio_manager.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {

bool WelcomeUI::CustomShow() {
  NormalPopup::CustomShow();
  btnClose->SetInteractions(true);
  skeleton->Play(AppearClip);
  skeleton->onComplete.Add(this, &WelcomeUI::OnClipEnd);
  return true;
}

void WelcomeUI::OnClipEnd(const std::string& clip) {
  if (clip == AppearClip) skeleton->Play(StandbyClip, true);
}

void WelcomeUI::OnBtnClose() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  skeleton->Play(DisappearClip);
  // The flag is set along with the payment, so a second close pays nothing.
  if (!PlayerDataManager::isGetFirstBigGift.Get() && !RewardGiftSDK::IsRewardClosed()) {
    GameManager::ins->AddMoney(FirstBigGiftMoneyNum, "firstLoginGift");
    PlayerDataManager::isGetFirstBigGift.Set(true);
    MainGameUI::ins->ShowMoneyCashOutTip();
  }
  Hide();
  btnClose->SetInteractions(false);
}

}  // namespace drophop
