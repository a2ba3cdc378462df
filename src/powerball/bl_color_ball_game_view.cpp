/*
 * Fills the drum, plays a draw from stirring to result and resets everything for the next one.
 * Draw is one routine that awaits its stages in turn: the stir, the rise through the pipe, the
 * flight to the ticket, then a hit or a miss. isRun marks the draw for the screen and the blocks,
 * while a pending match marks a won number that has not reached the ticket yet. The result comes
 * about 11.5 seconds after the start, and a timer then prepares the next play whether or not the
 * result has finished showing.
 */
#include "powerball/bl_color_ball_game_view.h"

#include <algorithm>

#include "board/game_manager.h"
#include "foundation/sound/q_audio_manager.h"
#include "foundation/sound/q_vibration_manager.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "player/owed_gains.h"
#include "powerball/bl_color_ball_game_ui.h"
#include "powerball/wind_component.h"
#include "ui/ticker/power_ball_barrage_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

// World units.
constexpr float FillRadius = 2;
constexpr float BallAbovePipe = 0.25f;
constexpr float OffScreenY = -10;
constexpr Vec2 PipeRetracted{1, 0.15f};

constexpr float MaskDelay = 1, MaskSinkSeconds = 5;
constexpr float PipeDelay = 1.5f, PipeSeconds = 1;
constexpr float CarrySeconds = 2, SuspenseSeconds = 1;
constexpr float ResultPause = 0.5f, AftermathDelay = 2;

BlColorBallGameUI& Screen() { return *BlColorBallGameUI::ins; }

void Play(AUDIOTYPE sound) { Q_AudioManager::ins->PlayAudio(sound); }

void ShowTicker(bool isShown) { PowerBallBarrageUI::ins->cg->alpha = isShown ? 1 : 0; }

void ShowTitle(bool isShown) {
  tween::Kill(*Screen().title);
  tween::Fade(*Screen().title, isShown ? 1 : 0, 0.2f);
}

ParticleSystem& EffectOf(const Object& ball, std::string_view name) {
  return Handle(ball.Find(name))->Require<ParticleSystem>();
}

}  // namespace

// Hide empties the drum but leaves a draw running, so coming back in the middle of one only
// refills it; Init would reset the pipe and the mask under it.
void BlColorBallGameView::Show(bool autoRun) {
  object.Child(0).SetActive(true);
  if (isRun) {
    CreateBlColorBallByType(currentBlColorBallType);
  } else {
    Init();
  }
  UIManager::ins->ShowBlColorBallGameUI(autoRun);
}

void BlColorBallGameView::Hide() {
  object.Child(0).SetActive(false);
  DeleteAllBall();
}

// Undoes what a draw leaves behind: colour, pipe, wind and mask. The mask's tween is killed first
// so that an older move cannot pull against the new one.
void BlColorBallGameView::Init() {
  Screen().SetTouchable(true);
  CreateBlColorBallByType(ColorOfSlot(NextSlot()));
  nodePipe->SetScale(PipeRetracted);
  wind->StopWind();
  tween::Kill(*mask);
  mask->position = {0, 0};
  tween::MoveWorld(*mask, oldMaskPos, 0.5f).SetDelay(0.5f);
}

// The type is stored before any ball is added, because AddBall takes the sprite from it, also for
// the ball that is drawn later.
void BlColorBallGameView::CreateBlColorBallByType(BlColorBallType type) {
  currentBlColorBallType = type;
  DeleteAllBall();
  const int count = type == BlColorBallType::red ? redCount : whiteCount;
  // With 20 balls and a highest number of 69, say, integer division gives 3, 6, 10 and so on, and
  // the last ball shows 69 itself.
  for (int i = 1; i <= count; ++i) {
    // For show only: an even spread of the colour's numbers.
    const int number = i * HighestNumber(type) / count;
    AddBall(*blColorBallPrefParent, blColorBallPref, "ball", number)
        .SetWorldPosition(Random::InUnitCircle() * FillRadius);
  }
}

// The wind's list is emptied first so that it holds no ball that is about to be destroyed.
// Switching the balls off hides them at once, whenever their destruction takes effect.
void BlColorBallGameView::DeleteAllBall() {
  wind->objects.clear();
  for (Object* ball : blColorBallPrefParent->Children()) ball->SetActive(false);
  blColorBallPrefParent->DestroyChildren();
}

Object& BlColorBallGameView::AddBall(Object& parent, const Template& recipe, std::string_view name, int number) const {
  Object& ball = parent.Instantiate(recipe, name);
  ball.Require<Image>().sprite = currentBlColorBallType == BlColorBallType::red ? redImg : whiteImg;
  ball.GetInChildren<Text>()->text = std::to_string(number);
  return ball;
}

int BlColorBallGameView::GetBallValue() const {
  return blColorBallConfig.NumberOf(Player::BlColorBallRunTimes.Get(), Player::BlColorBallWinNum.Get());
}

// A match in flight counts as filled: with two stored and one flying this is 3, so the next draw
// plays for the fourth number. With five stored it gives 6, and Run refuses to start.
int BlColorBallGameView::NextSlot() const {
  const int stored = std::clamp(Player::BlColorBallProgress.Get(), 0, TicketLength);
  return match.IsPending() ? stored + 1 : stored;
}

// A refused call is dropped silently, and its action never runs.
void BlColorBallGameView::Run(Action runOverAction) {
  if (!isRun && NextSlot() < TicketLength) StartRoutine(Draw(std::move(runOverAction)));
}

Routine BlColorBallGameView::Draw(Action runOverAction) {
  isRun = isPlayPB = true;
  ShowTicker(false);
  ShowTitle(false);
  Screen().SetTouchable(false);
  Play(AUDIOTYPE::BlColorBallRun);
  co_await Stir();

  // The number is chosen before the run count goes up below, so it belongs to the play now being
  // spent.
  const int number = GetBallValue();
  Play(AUDIOTYPE::BlColorBallOpenPrize);
  co_await Seconds(PipeDelay);

  // The play is spent here, with the number, in one commit: a draw that ends sooner leaves it to play again.
  ShowTitle(true);
  Screen().StartCooldown();
  Player::BlColorBallRunTimes.Add(1);
  Player::PbFrom_last_num.Add(1);
  // Compared before the match is made, because a pending match raises NextSlot by one and the
  // wrong number would be read.
  const bool isHit = number == Player::BlColorBallWinNum.Get().at(static_cast<size_t>(NextSlot()));
  if (isHit) match = GainInFlight(owed::PowerballMatch(), [] { Screen().StoreMatch(); });
  Object& ball = AddBall(*nodePipe->object.Parent(), pipeBigBallPref, "pipeBigBall", number);
  co_await RaiseThroughPipe(ball);
  co_await CarryToTicket(ball);

  // Falls before the result is shown, so the blocks stop paying and the timer below can prepare
  // the next play. A miss takes 1.5 seconds and is over by then; a hit is still flying into its
  // slot.
  isRun = false;
  After(AftermathDelay, [this] { OfferNextPlay(); });
  if (isHit) {
    co_await ShowHit(ball);
  } else {
    co_await ShowMiss(ball, runOverAction);
  }
}

Routine BlColorBallGameView::Stir() {
  wind->StartWind();
  tween::MoveY(*mask, 0, MaskSinkSeconds).SetDelay(MaskDelay).SetEase(Ease::Linear);
  // The wind blows for the full 6 seconds: one before the mask moves and five while it does.
  co_await Seconds(MaskDelay + MaskSinkSeconds);
  wind->StopWind();
}

// The ball stands beside the pipe in the tree, so that the pipe's stretching does not squash it.
Routine BlColorBallGameView::RaiseThroughPipe(Handle<Object> ball) {
  Object& pipe = nodePipe->object;
  // Follows the pipe's height on each update of its tween. The handle is tested because the ball
  // may be destroyed while the tween still runs.
  const Action ride = [this, ball] {
    if (ball) ball->position = nodePipe->object.position + Vec2{0, nodePipe->GetHeight() + BallAbovePipe};
  };
  ride();
  ball->SetScale(0);
  tween::Scale(*ball, 1, PipeSeconds / 2).SetEase(Ease::OutBack);
  tween::Scale(pipe, 1, PipeSeconds).OnUpdate(ride);
  co_await Seconds(PipeSeconds);
  // Not awaited: the pipe waits a second and shrinks during the next, while the ball is already on
  // its way to the ticket.
  tween::Scale(pipe, PipeRetracted, PipeSeconds).SetDelay(1);
}

Routine BlColorBallGameView::CarryToTicket(Handle<Object> ball) {
  EffectOf(*ball, "Fx1").Play();
  tween::MoveWorld(*ball, Camera::main->ScreenToWorld(Screen().GetCurBallMovePos()), CarrySeconds);
  co_await Seconds(CarrySeconds);
  EffectOf(*ball, "Fx2").Play();
  co_await Seconds(SuspenseSeconds);
}

// The ball dives back into the drum, and its twin on the screen takes over.
Routine BlColorBallGameView::ShowHit(Handle<Object> ball) {
  constexpr float DiveSeconds = 0.3f;
  Play(AUDIOTYPE::BlColorBallWin);
  co_await Seconds(ResultPause);
  // Shares of the screen, taken as world units, make a point close to the drum's middle.
  tween::MoveWorld(*ball, Camera::ScreenToViewport(Screen().GetCurBallMovePos()), DiveSeconds).SetEase(Ease::InCubic);
  tween::Scale(*ball, 0, DiveSeconds).SetEase(Ease::InCubic);
  co_await Seconds(DiveSeconds);
  ball->Destroy();
  // The ticker's return is left to the flight's end, which skips it if another draw has begun.
  Screen().PlayProgressBallWinAni(match, [] { ShowTicker(true); });
}

Routine BlColorBallGameView::ShowMiss(Handle<Object> ball, Action runOverAction) {
  constexpr float FallSeconds = 1;
  Q_VibrationManager::Instance().Vibrate(50);
  Play(AUDIOTYPE::BlColorBallFail);
  for (const auto* name : {"Fx1", "Fx2"}) EffectOf(*ball, name).object.SetActive(false);
  // Ends earlier tweens on the ball, which would compete with the shake and the fall for its
  // position.
  tween::Kill(*ball);
  tween::Shake(*ball, ResultPause, 0.5f, 100, 100);
  co_await Seconds(ResultPause);
  tween::MoveWorldY(*ball, OffScreenY, FallSeconds).SetEase(Ease::InCubic);
  co_await Seconds(FallSeconds);
  ball->Destroy();
  Screen().SetTouchable(true);
  if (runOverAction) runOverAction();
  ShowTicker(true);
}

// Does nothing if a new draw has begun or the player has left the game; in the latter case Show
// calls Init on the way back.
void BlColorBallGameView::OfferNextPlay() {
  if (isRun || GameManager::ins->currentGameViewType != GameViewType::BlColorBallGame) return;
  Screen().ShowBtnPlay();
  Screen().ShowBigMoney();
  Play(AUDIOTYPE::BlColorBallBGM);
  Init();
}

}  // namespace drophop
