/*
 * Follows one ball from its launch to its end. Each physics step compares its height with the two
 * limits, while a routine beside it nudges a ball that has stopped moving.
 */
#include "board/balls/ball_controller.h"

#include "board/hud/collect_ball_ui.h"
#include "platform/core/random.h"

namespace drophop {
namespace {

// A ball that moves no further than this between two checks is stuck.
constexpr float StuckDistance = 0.01f;
constexpr double StuckCheckSeconds = 0.1;

}  // namespace

// A pooled ball comes back with its collisions off from the last fall, so they are turned on again
// here.
void BallController::OnEnable() {
  slow = false;
  rBody->SetCollides(true);
  StartRoutine(SyncCheckBlock());
}

void BallController::FixedUpdate() {
  const float y = object.position.y;
  // Tested before the release height, because a ball that has ended is below that one too.
  if (y <= EndY) {
    if (ballType == BallType::White) CollectBallUI::ins->ChangeProcessBar();
    Kill();
  } else if (y <= ReleaseY && !slow) {
    slow = true;
    rBody->SetCollides(false);
  }
}

void BallController::Kill() {
  object.SetActive(false);
  if (!isPooled) object.Destroy();
}

Routine BallController::SyncCheckBlock() {
  for (;;) {
    const Vec2 lastPos = object.position;
    co_await Seconds(StuckCheckSeconds);
    // A move of 0.01 in 0.1 seconds is a speed of about 0.1 units a second; at or below that, the
    // ball gets a push.
    if (glm::distance(lastPos, object.position) > StuckDistance) continue;
    const float sideways = Random::Float(-1, 1);
    rBody->AddImpulse({sideways, Random::Float(0, 1)});
  }
}

}  // namespace drophop
