/*
 * Gathers balls in a bar and fires them back as a jet when the player presses the button.
 * ChangeProcessBar adds a ball at a time and, when the bar is full, draws attention to the button
 * with a pulse and a hand. A press leads through FireBtnEvent to AdComplete, directly on the first
 * use and by way of a rewarded video later. AdComplete empties the bar and hands the balls to
 * BottomSlotsManager.
 */
#include "board/hud/collect_ball_ui.h"

#include "board/holes/bottom_slots_manager.h"
#include "foundation/helpers/enum_names.h"
#include "platform/core/log.h"
#include "player/player_data_manager.h"
#include "services/q_sdk.h"
#include "services/rewarded_video.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

// The button and the hand keep one beat.
constexpr float PressSeconds = 0.3f, LiftSeconds = 0.24f;
constexpr float PressedScale = 0.92f;
constexpr float HandRaisedY = 115, HandLoweredY = 100;
constexpr float HandDelaySeconds = 10.35f;

}  // namespace

void CollectBallUI::Start() {
  UpdateUI();
  fireBtn->onClick.Add(this, &CollectBallUI::FireBtnEvent);
}

void CollectBallUI::UpdateUI() {
  // The cast keeps the fraction: 3 balls of 12 fill a quarter of the bar.
  processBar->fillAmount = static_cast<float>(collectBallCount) / maxCountInventory;
  processText->text = fmt::format("{}/{}", collectBallCount, maxCountInventory);
}

void CollectBallUI::ChangeProcessBar() {
  // A full bar takes no more, so the steps at the end run once per filling.
  if (collectBallCount == maxCountInventory) return;
  ++collectBallCount;
  UpdateUI();
  if (collectBallCount < maxCountInventory) return;

  // The first time the hand appears at once; later it waits, and a press before then cancels it.
  if (Player::IsFirstShowFireGuide.Get()) {
    ShowGuide();
    Player::IsFirstShowFireGuide.Set(false);
  } else {
    guideHandTimer = After(HandDelaySeconds, [this] { ShowGuide(); });
  }
  PulseFireBtn().SetLoops(Endless);
}

void CollectBallUI::FireBtnEvent() {
  Player::TodayClickFireBtnTimes.Add(1);
  // The bar need not be full: one ball is enough to fire.
  if (collectBallCount <= 0) return;
  CloseGuideHand();
  PulseFireBtn();
  // Not on the pulse's end: a ball that fills the bar meanwhile starts another pulse, and must not undo the press.
  CancelInvoke("Fire");
  // Waits 0.54 seconds, the length of one pulse. A second press within that time starts the wait
  // afresh, so the two lead to one shot.
  Invoke("Fire", PressSeconds + LiftSeconds, [this] {
    if (!Player::IsFirstUseFireBtn.Get()) return AdJudge();
    AdComplete();
    Player::IsFirstUseFireBtn.Set(false);
  });
}

void CollectBallUI::AdJudge() {
  Log::Error("关按钮  开loading");
  SetLoading(true);
  const std::string placement = NameOf(EVENTLOG::PipeJetBall);
  // The balls leave only when the video is completed. Without a video the button comes back and
  // the bar keeps its content.
  RewardedVideo{.from = placement,
                .fromScene = placement,
                .onReady = [this] { SetLoading(false); },
                .onNoVideo = [this] { SetLoading(false); },
                .onComplete = [this] { AdComplete(); }}
      .WaitAndShow(*this, *loadingImage);
}

// The event is sent first, because it reports the count that the next step sets to zero. Balls
// gathered while the video ran are fired too.
void CollectBallUI::AdComplete() {
  Q_SDK::TaEventLog("ClickFireBtn", {{"todayClickFireBtnTimes", Player::TodayClickFireBtnTimes.Get()},
                                     {"curJetBallCount", collectBallCount},
                                     {"curMoney", Player::Money.Get()},
                                     {"curRemainingBallCount", Player::Ball.Get()}});
  BottomSlotsManager::ins->PipelineJetBall(std::exchange(collectBallCount, 0));
  UpdateUI();
  CloseGuideHand();
  // Stopped before the scale is set, or a running pulse would overwrite it.
  fireBtnSeq.Kill();
  fireBtn->object.SetScale(1);
}

void CollectBallUI::SetLoading(bool isLoading) {
  fireBtn->SetEnabled(!isLoading);
  fireBtnLabel->SetActive(!isLoading);
  fireBtnImg->sprite = isLoading ? emptyBtnSpr : normalBtnSpr;
}

// Any earlier motion is ended first, so that two loops do not pull at the same hand.
void CollectBallUI::ShowGuide() {
  tween::Kill(*GuideHand);
  GuideHand->SetActive(true);
  GuideHand->position = {0, HandRaisedY};
  tween::Sequence(*GuideHand)
      .Append(tween::MoveY(*GuideHand, HandLoweredY, PressSeconds))
      .Append(tween::MoveY(*GuideHand, HandRaisedY, LiftSeconds))
      .SetLoops(Endless);
}

void CollectBallUI::CloseGuideHand() {
  // Also drops a hand that is still waiting, which would otherwise appear after the shot.
  guideHandTimer.Cancel();
  tween::Kill(*GuideHand);
  GuideHand->SetActive(false);
}

// Replaces the running pulse and returns the new one: it plays once unless the caller makes it
// loop.
Tween CollectBallUI::PulseFireBtn() {
  fireBtnSeq.Kill();
  Object& button = fireBtn->object;
  return fireBtnSeq = tween::Sequence(button)
                          .Append(tween::Scale(button, PressedScale, PressSeconds).SetEase(Ease::InOutSine))
                          .Append(tween::Scale(button, 1, LiftSeconds).SetEase(Ease::InOutSine));
}

}  // namespace drophop
