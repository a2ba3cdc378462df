/*
 * Takes a spin from its request to its payout. A request starts at once or joins `waitingSpins`;
 * `Spin` settles the outcome before the reels turn, and the `StopMachine` routine then halts them
 * one by one, shows a win and pays. `Finish` and `Cancel` both go through `Ready`, which frees the
 * machine after a pause and serves the next waiting spin. `isRun` keeps spins from overlapping and
 * also lets the reels move, while `unpaidSpin` tells `Cancel` whether the reward is still owed.
 */
#include "board/slots/slot_machine_manager.h"

#include "board/game_manager.h"
#include "board/slots/ball_ani.h"
#include "board/slots/slot_machine_item.h"
#include "foundation/sound/q_audio_manager.h"
#include "foundation/sound/q_vibration_manager.h"
#include "platform/core/log.h"
#include "platform/tween/clip_player.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"
#include "powerball/bl_color_ball_game_view.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"
#include "ui/pages/reward_list_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;
using Type = SlotMachineType;

constexpr int MostWaitingSpins = 5;
constexpr float ReelSpeed = 30;
constexpr int WinBuzzMilliseconds = 50;
constexpr int LastRatingDay = 3;
// Seconds.
constexpr float ReelStagger = 0.15f, FirstReelStop = 2, ReadyDelay = 0.5f, AngelPause = 5;

void Play(AUDIOTYPE sound) { Q_AudioManager::ins->PlayAudio(sound); }

// These are paid by `PayBigWin`, which can wait; `Pay` gives nothing for them, so the two must
// agree on the list.
bool IsBigWin(Type type) { return type == Type::AllToMoney || type == Type::CoinToLightCoin; }

// Null for an outcome that has none.
const char* WinAnimation(const SlotMachine& outcome) {
  switch (outcome.type) {
    case Type::AllToMoney: return "win_09";
    case Type::EmptyToMoney: return "win_01";
    case Type::CoinToLightCoin: return "win_06";
    case Type::Row4ToIceMoney: return "win_03";
    case Type::FixedPosToBoom: return "win_12";
    case Type::DropBall: return outcome.duration <= 0 ? "win_08" : "win_10";
    case Type::AddBall: return "win_04";
    default: return nullptr;
  }
}

// Once on each of the first login days, after a big win.
void AskForRating(Type outcome) {
  const int day = Player::LoginDays.Get();
  // On day 2 the count must be 1; setting it to 2 afterwards closes that day.
  if (day < 1 || day > LastRatingDay || Player::ShowScorePageTimes.Get() != day - 1) return;
  const bool isDue = day == 1 ? IsBigWin(outcome) && BlColorBallGameView::ins->isPlayPB : outcome == Type::AllToMoney;
  if (!isDue) return;
  Player::ShowScorePageTimes.Set(day);
  UIManager::ins->ShowAppScore();
}

}  // namespace

SlotMachineManager::SlotMachineManager() : odds(Table::Load("json/slot777Config"), Table::Load("json/hole777Config")) {
  ins = this;
}

void SlotMachineManager::Awake() {
  btnRewardList->onClick.Add(this, &SlotMachineManager::OnBtnRewardList);
  countDown->object.SetScale(0);
  win->object.scale = {0, 1};
}

void SlotMachineManager::OnBtnRewardList() {
  Q_SDK::ButtonTap("btnRewardList", "powerBallScene");
  Play(AUDIOTYPE::ButtonClick);
  if (RewardGiftSDK::IsRewardClosed()) return;
  UIManager::ins->popups.rewardListUI->Show();
  Q_SDK::EventLog(EVENTLOG::RewardListUI, "open_from", "ClickSlotMachine");
}

void SlotMachineManager::StartMachine(bool forceWin, bool fromAd, SlotTriggerType trigger) {
  if (GameManager::ins->currentGameViewType != GameViewType::MainGame) {
    return Log::Info("a spin is dropped: the board is not in view");
  }
  const SpinRequest request{.forceWin = forceWin, .fromAd = fromAd, .trigger = trigger};
  if (isRun) {
    Q_SDK::FunctionTrigger("ballEnterSlot", "Run_true", false);
    return Queue(request);
  }
  // Spins that waited go first, so that one that was paid for is never passed over.
  if (waitingSpins.empty()) return Spin(request);
  Queue(request);
  StartWaitingSpin();
}

void SlotMachineManager::ResetWaitSlotTime() {
  std::erase_if(waitingSpins, [](const SpinRequest& spin) { return !spin.IsPaidFor(); });
}

// The limit is on the whole queue, so waiting spins that a video paid for use up places too:
// behind three of them, two plain ones fit.
void SlotMachineManager::Queue(const SpinRequest& request) {
  // A spin paid for with a video always waits its turn.
  if (request.IsPaidFor() || std::ssize(waitingSpins) < MostWaitingSpins) waitingSpins.push_back(request);
}

// The queue must not be empty. The copy is taken before the pop, which destroys the element.
SpinRequest SlotMachineManager::TakeWaitingSpin() {
  const SpinRequest next = waitingSpins.front();
  waitingSpins.pop_front();
  return next;
}

void SlotMachineManager::Spin(const SpinRequest& request) {
  const auto [forceWin, fromAd, trigger] = request;
  Q_SDK::FunctionTrigger("ballEnterSlot", "Run_false", true);
  isRun = true;
  unpaidSpin = request;

  lightGraphic->Play(SpinLights, true);
  Play(AUDIOTYPE::SlotMachineRun);
  PlayBallLightAinm();
  handleAniCor.Stop();
  handleAniCor = StartRoutine(HandleAni());

  // Ask once a spin: `Decide` counts the spin and can use up one of a plan's turns.
  currentReward = odds.Decide(forceWin, fromAd, trigger);
  Q_SDK::TaEventLog("slot_machines_win", {{"reward_id", NameOf(currentReward.type)}});
  const ReelSymbols symbols = currentReward.img ? *currentReward.img : SlotMachineOdds::GetNullImgs();
  for (size_t i = 0; i < symbols.size(); ++i) {
    slotMachineItems[i]->StartMachine(ReelSpeed, ReelStagger * static_cast<float>(i), symbols[i]);
  }
  stopMachineCor.Stop();
  stopMachineCor = StartRoutine(StopMachine(FirstReelStop, fromAd));
}

// Runs through the frames and back. With four frames it shows 0, 1, 2, 3 for 0.05 seconds each,
// then 3, 2, 1 for 0.025 each, and rests on 0. `handles` needs at least one frame, or `size() - 1`
// wraps round.
Routine SlotMachineManager::HandleAni() {
  constexpr double PullFrameSeconds = 0.05, ReturnFrameSeconds = 0.025;
  Play(AUDIOTYPE::Handle);
  for (const Sprite frame : handles) {
    handleImg->sprite = frame;
    co_await Seconds(PullFrameSeconds);
  }
  for (size_t i = handles.size() - 1; i > 0; --i) {
    handleImg->sprite = handles[i];
    co_await Seconds(ReturnFrameSeconds);
  }
  handleImg->sprite = handles.front();
}

void SlotMachineManager::PlayBallLightAinm() {
  ballAnis[0]->Play();
  ballAnis[2]->Play();
  After(0.5f, [this] {
    ballAnis[1]->Play();
    ballAnis[3]->Play();
  });
}

// With a delay of 2 the reels are told to stop at 2, 3 and 4 seconds, and the lights rest at 5. A
// losing spin is settled at 5.5, a win at 6.5, after its symbols have pulsed.
Routine SlotMachineManager::StopMachine(float delay, bool fromAd) {
  co_await Seconds(delay);
  for (const auto& reel : slotMachineItems) {
    reel->StopMachine(SlotMachineItem::StoredSymbol);
    Play(AUDIOTYPE::SingleTurntableStop);
    co_await Seconds(1);
  }
  lightGraphic->Play(RestLights);

  if (currentReward.IsWin()) {
    Play(AUDIOTYPE::SlotMachineWin);
    PulseSymbols();
    co_await Seconds(1);
    ShowWin();
  }
  co_await Seconds(0.5);

  // From here the reward counts as given: a `Cancel` during the payout must not queue the spin
  // again.
  unpaidSpin.reset();
  if (IsBigWin(currentReward.type)) {
    co_await PayBigWin();
  } else {
    Pay(fromAd);
  }
  Finish();
}

// Needs each reel to have been stopped, as `lastSpriteTemp` is set by the reel's stop routine. A
// pulse left from an earlier win is killed first and its scale put back to 1.
void SlotMachineManager::PulseSymbols() {
  for (const auto& reel : slotMachineItems) {
    Object& symbol = reel->lastSpriteTemp->object;
    tween::Kill(symbol);
    symbol.SetScale(1);
    tween::Sequence(symbol).Append(tween::Scale(symbol, 1.3f, 0.4f)).Append(tween::Scale(symbol, 1, 0.3f)).SetLoops(2);
  }
}

// The fold waits a second but `Pay` follows after half of one, so a timed ball drop can kill the
// fold before it starts and keep the symbol up.
void SlotMachineManager::ShowWin() {
  constexpr float Flip = 0.1f, ShownSeconds = 1;
  countDown->sprite = ImgList.at(static_cast<size_t>(slotMachineItems[1]->imgIndex));
  tween::Scale(countDown->object, 1, Flip);
  tween::Scale(countDown->object, 0, Flip).SetDelay(ShownSeconds);
  tween::ScaleX(win->object, 1, Flip);
  tween::ScaleX(win->object, 0, Flip).SetDelay(ShownSeconds);
  Q_VibrationManager::Instance().Vibrate(WinBuzzMilliseconds);
  if (const char* animation = WinAnimation(currentReward)) winGraphic->Play(animation);
}

void SlotMachineManager::UnfoldAllToMoneyFx(bool isUnfolded) {
  constexpr float FullScale = 1.7f;
  tween::Kill(allToMoneyFx->object);
  tween::Scale(allToMoneyFx->object, isUnfolded ? FullScale : 0, 0.3f);
}

void SlotMachineManager::Finish() {
  if (DebugLogPage::ins) DebugLogPage::ins->slotMachineTypeText->text = currentReward.Text();
  AskForRating(currentReward.type);
  Ready();
  Q_SDK::TaEventLog("rotate_slots", {{"slots_num", Player::RunSlotMachineTimes.Add(1)}});
}

// The machine counts as running until the timer fires, so `Cancel` can come here shortly after
// `Finish`. Dropping the older timer starts the pause again: finished at 0 and cancelled at 0.3,
// the machine is freed once, at 0.8.
void SlotMachineManager::Ready() {
  isRunTimer.Cancel();
  isRunTimer = After(ReadyDelay, [this] {
    // This has to come before `StartWaitingSpin`, which does nothing while it is set.
    isRun = false;
    isCanAngel = false;
    isCanAngelTimer.Cancel();
    isCanAngelTimer = After(AngelPause, [this] { isCanAngel = true; });
    StartWaitingSpin();
  });
}

void SlotMachineManager::StartWaitingSpin() {
  if (isRun || waitingSpins.empty()) return;
  // A spin that finds the board out of view keeps its place, and runs once the board is back.
  if (GameManager::ins->currentGameViewType != GameViewType::MainGame) {
    return Log::Info("a waiting spin holds: the board is not in view");
  }
  Spin(TakeWaitingSpin());
}

void SlotMachineManager::Cancel() {
  if (!isRun) return;
  // A video paid for a spin that now pays nothing: it runs again once the board is back.
  if (unpaidSpin && unpaidSpin->IsPaidFor()) waitingSpins.push_front(*unpaidSpin);
  unpaidSpin.reset();
  lightGraphic->Play(RestLights);
  Ready();
  // `Finish` is not reached once this routine stops, so a cancelled spin is not counted in
  // `RunSlotMachineTimes`.
  stopMachineCor.Stop();
  const ReelSymbols symbols = SlotMachineOdds::GetNullImgs();
  // Reels that still turn land on these symbols and not on the decided ones. They can go on moving
  // because `isRun` stays set through the pause in `Ready`.
  for (size_t i = 0; i < symbols.size(); ++i) slotMachineItems[i]->StopMachine(symbols[i]);
}

}  // namespace drophop
