/*
 * Runs the popup that offers a winning spin in return for a rewarded video. Showing it starts a
 * pulsing ad button at once and a close button that comes later. A completed video starts the spin
 * and then hides the popup, while the close button only hides it.
 */
#include "board/slots/sure_to_win_ui.h"

#include "board/slots/slot_machine_manager.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "services/q_ad_controller.h"
#include "services/q_sdk.h"
#include "services/rewarded_video.h"

namespace drophop {
namespace {

constexpr float CloseButtonDelay = 3;

}  // namespace

bool SureToWinUI::CustomShow() {
  NormalPopup::CustomShow();

  btnAd->Create();
  btnAd->SetScale(1);
  btnAd->EnableInteractions();
  btnAd->Scale(0.8f, 1.2f);
  // The pulse has no end of its own, so `CustomHide` has to stop it.
  btnAd->Loops(Endless, LoopType::Yoyo);
  btnAd->Sequence();

  btnClose->Create();
  // Invisible and dead for 3 seconds, the button then fades in over 0.5 and takes clicks only once
  // the fade has finished.
  btnClose->DisableInteractions();
  btnClose->SetFade(0);
  btnClose->Delay(CloseButtonDelay);
  btnClose->Fade(0.5f, 1);
  btnClose->Finish([this] { btnClose->EnableInteractions(); });
  btnClose->Sequence();
  return true;
}

bool SureToWinUI::CustomHide() {
  btnAd->DisableInteractions();
  btnAd->StopTweens(true);
  btnAd->SetScale(1);

  btnClose->DisableInteractions();
  btnClose->StopTweens(true);
  btnClose->Fade(0.2f, 0);
  btnClose->Finish([this] { btnClose->Destroy(); });
  btnClose->Sequence();

  Scale(0.3f, 1.03f);
  Sequence();
  Fade(0.3f, 0);
  // Destruction hangs on the end of the fade, so the popup outlives this call.
  Finish([this] { Destroy(); });
  Sequence();
  return true;
}

void SureToWinUI::OnBtnShowAd() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  if (Q_AdController::Instance->IsRewardedVideoReady()) {
    RewardedVideo{.from = NameOf(EVENTLOG::SureToWin),
                  .fromScene = "SureToWinUI",
                  .onComplete = [this] { AdComplete(); },
                  .onError = [] { Q_SDK::EventLog(EVENTLOG::ClockReward, "is", "error"); }}
        .Show(*this);
  } else {
    Log::Error("广告无填充");
  }
  // Counted for each click, also when no video was ready; completed videos are counted apart in
  // `AdComplete`.
  Q_SDK::TaSetUserPropertiesAdd({{"clickAdBtn", 1}});
}

void SureToWinUI::AdComplete() {
  Q_SDK::EventLog(EVENTLOG::ClockReward, "is", "complete");
  Q_SDK::TaSetUserPropertiesAdd({{"getAdReward", 1}});
  SlotMachineManager::ins->StartMachine(true, true, SlotTriggerType::slot);
  Hide();
}

void SureToWinUI::OnBtnClose() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  Hide();
}

}  // namespace drophop
