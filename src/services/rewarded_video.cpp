/*
 * Links one owner to one video request, so that a single outcome runs for it. `Show` attaches a
 * complete and an error handler under the owner's address, and whichever runs first removes both.
 * `WaitAndShow` spins until a video is ready and then hands over to `Show`.
 */
#include "services/rewarded_video.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/q_ad_controller.h"

namespace drophop {
namespace {

constexpr int WaitSteps = 6;
constexpr float StepSeconds = 0.5f;
constexpr float StepDegrees = -180;

void RemovePair(const Component& owner) {
  Q_AdController::Instance->onRewardVideoComplete.RemoveAll(&owner);
  Q_AdController::Instance->onRewardVideoError.RemoveAll(&owner);
}

void ResetSpinner(Object& spinner, bool isShown) {
  tween::Kill(spinner);
  spinner.rotation = 0;
  spinner.SetActive(isShown);
}

void Call(const Action& action) {
  if (action) action();
}

}  // namespace

void RewardedVideo::Show(const Component& owner) const {
  const auto once = [&owner](const Action& outcome) {
    return [&owner, outcome](const std::string&) {
      // Removed before the outcome runs, so an outcome that calls `Show` again keeps its new pair.
      RemovePair(owner);
      Call(outcome);
    };
  };
  // Drops what an earlier request left behind; otherwise one video could pay the same owner twice.
  RemovePair(owner);
  Q_AdController& adverts = *Q_AdController::Instance;
  adverts.onRewardVideoError.Add(&owner, once(onError));
  adverts.onRewardVideoComplete.Add(&owner, once(onComplete));
  adverts.ShowRewardVideoAd(from, fromScene);
}

void RewardedVideo::WaitAndShow(const Component& owner, Object& spinner) const {
  ResetSpinner(spinner, true);
  // Six steps of 0.5 seconds give a wait of about 3 seconds, with a check after each.
  tween::Rotate(spinner, StepDegrees, StepSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(WaitSteps, LoopType::Incremental)
      .OnStep([video = *this, owner = Handle<const Component>(owner), &spinner] {
        if (!Q_AdController::Instance->IsRewardedVideoReady()) return Log::Error("广告无填充");
        // Kills the tween too, which ends the remaining checks.
        ResetSpinner(spinner, false);
        // The owner may have gone during the wait, and then no video is shown.
        if (!owner) return;
        Call(video.onReady);
        video.Show(*owner);
      })
      .OnComplete([onNoVideo = onNoVideo, owner = Handle<const Component>(owner), &spinner] {
        ResetSpinner(spinner, false);
        if (owner) Call(onNoVideo);
      });
}

}  // namespace drophop
