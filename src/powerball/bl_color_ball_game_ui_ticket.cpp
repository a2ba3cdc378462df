// The ticket's half of the powerball screen: the six slots, a match's way into its slot, and the hint that follows it.

#include <fmt/format.h>

#include <algorithm>

#include "board/game_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/player_data_manager.h"
#include "powerball/bl_color_ball_game_ui.h"
#include "powerball/bl_color_ball_game_view.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"
#include "ui/effects/hint_bubble.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

// Always a valid index, 0 to 5, even for a full ticket or a damaged value. Unlike the drum's
// NextSlot it ignores a match in flight, so it still names the slot that match is heading for.
size_t SlotToFill() { return static_cast<size_t>(std::clamp(Player::BlColorBallProgress.Get(), 0, TicketLength - 1)); }

}  // namespace

void BlColorBallGameUI::UpdateProgressBallsUI() {
  if (Player::BlColorBallProgress.Get() > TicketLength) Player::BlColorBallProgress.Set(TicketLength);
  // A damaged saved value may lie far below 0; counting down from it would overflow.
  int matched = std::clamp(Player::BlColorBallProgress.Get(), 0, TicketLength);
  // With two matches stored the tests are 2 > 0, 1 > 0 and 0 > 0, so the first two marks light and
  // the others go dark.
  for (const auto& mark : progressBallBgs) mark->SetActive(matched-- > 0);
}

// The point stays on the same slot through the whole draw, because progress moves only once the
// match is stored.
Vec2 BlColorBallGameUI::GetCurBallMovePos() const {
  return Handle(ProgressBalls[SlotToFill()]->Find("Pos"))->WorldPosition();
}

void BlColorBallGameUI::PlayProgressBallWinAni(GainInFlight match, Action action) {
  StartRoutine(FlyIntoSlot(std::move(match), std::move(action)));
}

Routine BlColorBallGameUI::FlyIntoSlot(GainInFlight match, Action action) {
  constexpr float SwellSeconds = 0.5f, FlySeconds = 1, SettleSeconds = 0.1f, EffectSeconds = 1;
  // Taken before the waits and the landing: once the match is stored, SlotToFill names the next
  // slot, and the effect would appear there.
  const Object& slot = *ProgressBalls[SlotToFill()];
  Object& ball = object.Instantiate(ProgressAniBallPre, "progressAniBall");
  ball.Require<Image>().sprite = slot.Require<Image>().sprite;
  ball.GetInChildren<Text>()->text = slot.GetInChildren<Text>()->text;
  ball.SetWorldPosition(GetCurBallMovePos());
  ball.SetScale(1.5f);
  tween::Sequence(ball)
      .Append(tween::Scale(ball, 2, SwellSeconds))
      .Append(tween::MoveWorld(ball, slot.WorldPosition(), FlySeconds))
      .Append(tween::Scale(ball, 1, SettleSeconds).SetEase(Ease::InBounce));
  // These 1.6 seconds follow the 0.8 of ShowHit, so the ball lands about 2.4 seconds after the
  // draw ended, while the drum offers the next play after 2.
  co_await Seconds(SwellSeconds + FlySeconds + SettleSeconds);

  Object& effect = object.Instantiate(winAniPref, "winAni");
  effect.SetWorldPosition(slot.WorldPosition());
  effect.Destroy(EffectSeconds);
  // Storing waits for this moment so that the mark lights as the ball arrives.
  match.Land();
  ball.Destroy();
  // Touches came back with the new drum, so the next draw may have begun already.
  if (BlColorBallGameView::ins->isRun) co_return;
  SetTouchable(true);
  ShowGuide();
  if (action) action();
}

// Going through SlotToFill keeps the result between 1 and 6: 3 becomes 4, a full 6 stays 6 and a
// negative value becomes 1. Progress is written first because the hint and the marks both read it.
void BlColorBallGameUI::StoreMatch() {
  Player::BlColorBallProgress.Set(static_cast<int>(SlotToFill()) + 1);
  ShowPowerBallCashOutTip();
  UnLockPbBuryPoint();
  UpdateProgressBallsUI();
}

// The saved step counts hints dealt with, and one is due only while it is below the number of
// matches: step 2 with three matches shows the hint at the third slot. With rewards closed the
// step still advances, so those matches are not made up for later.
void BlColorBallGameUI::ShowPowerBallCashOutTip() {
  if (RewardGiftSDK::IsRewardClosed()) {
    Player::PowerBallCashOutTipProcess.Add(1);
    return;
  }
  const int step = Player::PowerBallCashOutTipProcess.Get();
  if (step >= Player::BlColorBallProgress.Get()) return;
  PopUpTip(std::clamp(step, 0, TicketLength - 1));
  Q_SDK::TaEventLog("cashOutTip", {{"showTimes", Player::TodayShowCashOutTipTimes.Add(1)},
                                   {"showPos", "PowerBall"},
                                   {"process", Player::PowerBallCashOutTipProcess.Add(1)}});
}

// The slot must be 0 to 5, since at() throws beyond that. It sets only where the hint stands; the
// text comes from the progress, so four matches read "2 more".
void BlColorBallGameUI::PopUpTip(int slot) {
  const TipPlacement& placement = tipPlacements.at(static_cast<size_t>(slot));
  const int missing = TicketLength - Player::BlColorBallProgress.Get();
  Object& tip = *powerballTips;
  tip.GetInChildren<Text>()->text =
      missing > 0 ? fmt::format("A match! {} more to the jackpot", missing) : "You matched all six!";
  tip.pivot.x = placement.pivotX;
  tip.position.x = placement.anchoredPosX;
  Triangle->position.x = placement.triangleAnchoredPosX;

  PopUpHint(tip);
}

// Reports the time and the videos since the previous match, so the event must go out before the
// saved values are reset below. A server date that cannot be parsed throws at value().
void BlColorBallGameUI::UnLockPbBuryPoint() {
  const DateTime today = DateTime::Parse(GameManager::ins->GetServerDateTime()).value();
  const TimeSpan span = today - Player::UnlockLastPowerballTime.Get();
  Player::PbFrom_last_time.Set(span.TotalSeconds());
  Q_SDK::TaEventLog("unlock_key_powerball", {{"from_last_time", span.TotalSeconds()},
                                             {"from_last_num", Player::PbFrom_last_num.Get()},
                                             {"from_last_day_count", span.TotalDays()},
                                             {"from_powerballADS_count", Player::PbFrom_powerballADS_count.Get()}});
  Player::UnlockLastPowerballTime.Set(today);
  Player::PbFrom_last_day_count.Set(0);
  Player::PbFrom_powerballADS_count.Set(0);
}

}  // namespace drophop
