/*
 * Runs the screen around the drum: it fades in and out, offers a play, counts down to the next
 * free one and leads back to the board. Update derives the visible state every frame from the
 * saved progress, the saved cooldown and the drum's isRun, so other methods mostly change those
 * values and let the widgets follow. Run hands the draw to the drum, which calls back into this
 * screen for touches, cooldown, guide and the next offer. An empty cooldown text means that no
 * wait is running.
 */
#include "powerball/bl_color_ball_game_ui.h"

#include <fmt/format.h>

#include "board/game_manager.h"
#include "board/hud/main_game_ui.h"
#include "board/view/check_reward_card_status.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/kit/palette.h"
#include "platform/storage/settings.h"
#include "platform/tween/clip_player.h"
#include "platform/ui/input.h"
#include "powerball/bl_color_ball_game_view.h"
#include "reward/reward_gift_sdk.h"
#include "scratchcard/data_manager.h"
#include "services/q_ad_controller.h"
#include "services/q_sdk.h"
#include "services/rewarded_video.h"
#include "ui/clip_popups.h"
#include "ui/display_currency.h"
#include "ui/ticker/power_ball_barrage_ui.h"
#include "ui/tips_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

constexpr std::string_view ButtonScene = "powerBallScene";
constexpr double CooldownHours = 2;
constexpr float FadeSeconds = 0.3f, FadeInDelay = 0.5f;
constexpr float AutoRunDelay = 1;
constexpr float BubbleSeconds = 0.3f, InfoStaySeconds = 3;
constexpr std::string_view CompleteTitle = "All six numbers matched!";

BlColorBallGameView& Drum() { return *BlColorBallGameView::ins; }

// NextSlot counts a match that is still flying, so with five stored and one in flight this is
// already false.
bool HasOpenSlot() { return Drum().NextSlot() < TicketLength; }

bool HasVideoPlaysLeft() { return Player::BlColorBallAdFreeTimes.Get() < BlColorBallGameUI::dailyFreeMaxTimes; }

void PlayClick() { Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick); }

// OnBtnFree sends this before and after it raises the count, so a click that leads to a video
// reports, say, 4 and then 5.
void ReportAdFreeClick() {
  Q_SDK::EventLog(EVENTLOG::PowerballGameView,
                  {{"click", "AdFree"}, {"ClickAdFreeTimes", Player::BlColorBallGameViewClickAdFreeTimes.Get()}});
}

}  // namespace

// The info bubble starts at scale 0 and shares its handler with the info button, so a tap on
// either one toggles it.
void BlColorBallGameUI::Start() {
  Q_SDK::TaTimeEvent("Guide2_1");
  Q_SDK::TaTimeEvent("Guide2_2");
  btnInfoContent->object.SetScale(0);
  btnInfo->onClick.Add(this, &BlColorBallGameUI::OnBtnInfo);
  btnInfoContent->onClick.Add(this, &BlColorBallGameUI::OnBtnInfo);
  btnFree->onClick.Add(this, &BlColorBallGameUI::OnBtnFree);
  btnPlay->onClick.Add(this, &BlColorBallGameUI::OnBtnPlay);
  btnBack->onClick.Add(this, &BlColorBallGameUI::OnBtnBack);

  const Player::Ticket ticket = Player::BlColorBallWinNum.Get();
  for (size_t slot = 0; slot < ticket.size(); ++slot) {
    ProgressBalls[slot]->GetInChildren<Text>()->text = std::to_string(ticket[slot]);
  }
  StartRoutine(ResetAdFreeTimesDaily());
  StartRoutine(ActivateTicker());
}

// Looks once a second and zeroes the count of video plays whenever the server's date text differs
// from the saved one. The test is for a difference, not for a later day.
Routine BlColorBallGameUI::ResetAdFreeTimesDaily() {
  for (;;) {
    co_await Seconds(1);
    const std::string today = GameManager::ins->GetServerDateTime();
    if (today == Player::BlColorBallAdFreeDateTime.Get()) continue;
    Player::BlColorBallAdFreeTimes.Set(0);
    Player::BlColorBallAdFreeDateTime.Set(today);
  }
}

Routine BlColorBallGameUI::ActivateTicker() {
  co_await Until([] { return GameManager::ins->currentGameViewType == GameViewType::BlColorBallGame; });
  powerBallBarrageUI->object.SetActive(true);
}

// Fades in after 0.5 seconds, over 0.3, with touches off and PLAY hidden until the fade is done. A
// fade-out from Hide may still be under way, and its last step clears the drum, so the old tween
// is killed first.
void BlColorBallGameUI::Show(bool autoRun) {
  isShown = true;
  btnInfoOpen = false;
  tween::Kill(btnInfoContent->object);
  btnInfoContent->object.SetScale(0);
  ShowGuide();
  ShowBigMoney();
  btnPlay->object.SetActive(false);
  UpdateProgressBallsUI();

  SetTouchable(false);
  auto& group = object.Require<CanvasGroup>();
  tween::Kill(group);
  group.alpha = 0;
  tween::Fade(group, 1, FadeSeconds).SetDelay(FadeInDelay).OnComplete([this, autoRun] {
    // A draw that was left running offers the next play itself.
    if (Drum().isRun) return HideBigMoney();
    // An automatic run skips OnShown, so touches stay off through the extra second and into the
    // draw, which gives them back at its end. With no open slot it falls back to the normal
    // opening.
    if (!autoRun || !HasOpenSlot()) return OnShown();
    autoRunTimer = After(AutoRunDelay, [this] { Run(); });
  });
}

void BlColorBallGameUI::OnShown() {
  SetTouchable(true);
  ShowBigMoney();
  ShowBtnPlay();
}

// isShown must fall before SetTouchable is called: that is what frees the currency counters for
// the board while this screen stops taking touches. The pending automatic run is cancelled so that
// no draw starts out of sight.
void BlColorBallGameUI::Hide() {
  isShown = false;
  autoRunTimer.Cancel();
  SetTouchable(false);
  auto& group = object.Require<CanvasGroup>();
  tween::Kill(group);
  tween::Fade(group, 0, FadeSeconds).OnComplete([this] {
    tween::Kill(btnFree->object);
    btnFree->object.SetScale(1);
    Drum().DeleteAllBall();
  });
}

// On a visible screen the buttons and the currency counters are locked and released together. On a
// hidden one the screen takes no touches, but the counters do, whatever the argument.
void BlColorBallGameUI::SetTouchable(bool touchable) {
  const bool takesTouches = touchable && isShown;
  object.Require<CanvasGroup>().blocksRaycasts = takesTouches;
  // So that they also look out of reach.
  btnFree->interactable = btnBack->interactable = takesTouches;
  // The counters open the redeem page, whose way out leads to the board: a draw would be left half paid.
  UIManager::ins->displayCurrency->object.GetOrAdd<CanvasGroup>().blocksRaycasts = touchable || !isShown;
}

// Exactly one of three states holds: complete, free or waiting. A running draw counts as waiting,
// because CanRun is false during it.
void BlColorBallGameUI::Update() {
  const bool isComplete = Player::BlColorBallProgress.Get() >= TicketLength;
  const bool isFree = !isComplete && CanRun();
  const bool isWaiting = !isComplete && !isFree;
  ticketComplete->SetActive(isComplete);
  // A complete ticket has nothing left to win, so neither the title nor the banner makes more promises.
  Text& goal = *CheckRewardCardStatus::ins->screenTitleText;
  if (isComplete && goal.text != CompleteTitle) goal.text = CompleteTitle;
  // ShowBigMoney can switch the banner on again after the ticket is full, so this is checked every
  // frame rather than once.
  if (isComplete && bigWin->object.IsActive()) HideBigMoney();
  txtGuide->object.SetActive(isFree);
  txtFreeCount->object.SetActive(isWaiting);
  btnPlay->interactable = isFree;
  ShowPlayWaiting(!isFree);
  btnFree->object.SetActive(isWaiting && HasVideoPlaysLeft());
  SetEntryLit(isFree);
  if (isWaiting) ShowCountdown();

  // The index only goes up, so the key walks through the six hints once.
  if (Settings::Current().developer.shortcuts && Input::WasKeyPressed("A") && index < TicketLength) PopUpTip(index++);
}

// A play that must wait is grey through and through, not just greyed in its label.
void BlColorBallGameUI::ShowPlayWaiting(bool isWaiting) {
  Image& face = btnPlay->object.Require<Image>();
  face.sprite = isWaiting ? waitingPlaySprite : playSprite;
  btnPlay->showsState = !isWaiting;
  btnPlay->object.Find("label")->Require<Text>().style.outlineColor =
      isWaiting ? kit::tone::Grey.edge : kit::tone::Green.edge;
}

void BlColorBallGameUI::ShowCountdown() {
  // A draw writes its cooldown once it has drawn its number; until then the whole of it shows.
  const std::optional<DateTime> due = Player::BlColorBallCd.Get().empty() && Drum().isRun
                                          ? DateTime::Now().AddHours(CooldownHours)
                                          : DateTime::Parse(Player::BlColorBallCd.Get());
  // A deadline that is past or cannot be read gives zero, never a negative time.
  const TimeSpan left = due ? std::max(*due - DateTime::Now(), TimeSpan{}) : TimeSpan{};
  txtFreeCount->text = fmt::format("Next free in <color=#FFFF00>{:02}:{:02}:{:02}</color>", left.Hours(),
                                   left.Minutes(), left.Seconds());
  // Clearing the text is what ends the wait: CanRun sees it empty and the next Update turns PLAY
  // on. An unreadable text is cleared the same way, so it cannot lock the player out.
  if (left == TimeSpan{}) Player::BlColorBallCd.Set("");
}

// Called every frame, so the light's tween doubles as the memory of the current state and the rest
// runs only on a change. The rotation is put back to 0 before the endless turn to 360, since a
// killed tween may stop at any angle.
void BlColorBallGameUI::SetEntryLit(bool isLit) {
  if (isLit == LightTn.IsPlaying()) return;
  const Object& entry = UIManager::ins->mainGameUI->btnPowerBall->object;
  Object& tips = *Handle(entry.Find("Tips"));
  Object& light = *Handle(entry.Find("Light"));
  tips.SetActive(isLit);
  light.SetActive(isLit);
  LightTn.Kill();
  light.rotation = 0;
  if (!isLit) return;
  tips.SetScale(0);
  tween::Scale(tips, 1, BubbleSeconds).SetEase(Ease::OutBack);
  LightTn = tween::Rotate(light, 360, 3).SetEase(Ease::Linear).SetLoops(Endless);
}

bool BlColorBallGameUI::CanRun() { return Player::BlColorBallCd.Get().empty() && !Drum().isRun; }

// Checks the drum and the ticket but not the cooldown. PLAY is already disabled by Update during a
// wait, while an automatic run starts regardless of it.
void BlColorBallGameUI::Run() {
  if (Drum().isRun || !HasOpenSlot()) return;
  PlayClick();
  // The drum calls this back after a miss only; after a match FlyIntoSlot shows the guide itself.
  Drum().Run([this] { ShowGuide(); });
  HideBigMoney();
  btnPlay->object.SetActive(false);
  for (const auto& step : guides) step->SetActive(false);
  Player::BlColorBallGuideProgress.Add(1);
}

// Saves the deadline, not the time left, so the wait goes on while the game is closed: started at
// 10:00, it ends at 12:00.
void BlColorBallGameUI::StartCooldown() { Player::BlColorBallCd.Set(DateTime::Now().AddHours(CooldownHours).Text()); }

void BlColorBallGameUI::ShowBtnPlay() {
  btnPlay->object.SetActive(HasOpenSlot());
  // This runs after every draw, so the old pulse is killed and the scale reset before a new
  // endless one begins.
  tween::Kill(btnFree->object);
  btnFree->object.SetScale(1);
  tween::Scale(btnFree->object, 0.95f, 1).SetEase(Ease::InOutQuad).SetLoops(Endless, LoopType::Yoyo);
}

void BlColorBallGameUI::ShowBigMoney() {
  bigWin->object.SetActive(true);
  bigWin->Play(RewardGiftSDK::IsRewardClosed() ? "vimboball_win2" : "vimboball_win");
}

void BlColorBallGameUI::HideBigMoney() { bigWin->object.SetActive(false); }

// Shows the step whose index is the number of draws started so far: progress 0 shows the first
// step and logs "Guide2_1", a name that Start has already begun to time. A negative saved value
// counts as 0, and past the last step or on a full ticket nothing shows.
void BlColorBallGameUI::ShowGuide() {
  for (const auto& step : guides) step->SetActive(false);
  const int progress = std::max(Player::BlColorBallGuideProgress.Get(), 0);
  if (progress >= std::ssize(guides) || !HasOpenSlot()) return;

  Object& step = *guides[static_cast<size_t>(progress)];
  step.SetActive(true);
  tween::Kill(step);
  // The bob runs from here to 10, so a step killed halfway would otherwise start from where it
  // stopped and swing less.
  step.position = {0, 0};
  tween::MoveY(step, 10, 1).SetEase(Ease::InOutCubic).SetLoops(Endless, LoopType::Yoyo);
  const std::string id = fmt::format("2_{}", progress + 1), name = "Guide" + id;
  Q_SDK::TaEventLog(name, {{"step_id", id}, {"step_name", name}, {"rewards_list", nullptr}});
}

void BlColorBallGameUI::OnBtnPlay() {
  powerballTips->SetActive(false);
  Q_SDK::ButtonTap("btnPlay", ButtonScene);
  Q_SDK::EventLog(EVENTLOG::PowerballGameView, "click", "TapToPlay");
  Run();
  Q_SDK::TaSetUserPropertiesAdd({{"usePowerBall", 1}});
}

void BlColorBallGameUI::OnBtnFree() {
  Q_SDK::ButtonTap("btnFree", ButtonScene);
  PlayClick();
  ReportAdFreeClick();
  Q_SDK::TaSetUserPropertiesAdd({{"clickAdBtn", 1}});
  if (!Q_AdController::Instance->IsRewardedVideoReady()) {
    return UIManager::ins->tipsUI->Show("Ads loading failed, Please try again later.", 3);
  }
  RewardedVideo{.from = NameOf(EVENTLOG::PowerballFreeBtn),
                .fromScene = "powerballScene",
                .onComplete = AdComplete,
                .onError = AdError}
      .Show(*this);
  // Counts videos asked for, whereas the daily limit counts completed ones in AdComplete.
  Player::BlColorBallGameViewClickAdFreeTimes.Add(1);
  ReportAdFreeClick();
}

// The reward is the end of the wait, not a draw: Update finds the cooldown empty and offers PLAY.
// The tenth completed video of the day uses up the limit, and btnFree stays hidden until the date
// changes.
void BlColorBallGameUI::AdComplete() {
  Q_SDK::EventLog(EVENTLOG::PowerballGameView, "is", "complete");
  Q_SDK::TaSetUserPropertiesAdd({{"getAdReward", 1}});
  Player::BlColorBallAdFreeTimes.Add(1);
  Player::PbFrom_powerballADS_count.Add(1);
  Player::BlColorBallCd.Set("");
}

void BlColorBallGameUI::AdError() { Q_SDK::EventLog(EVENTLOG::PowerballGameView, "is", "error"); }

// Opening also schedules the closing: up in 0.3 seconds, down again from 3.3 on. The kill at the
// top matters because the closing tween of an earlier opening would otherwise shut the bubble too
// soon.
void BlColorBallGameUI::OnBtnInfo() {
  Q_SDK::ButtonTap("btnInfo", ButtonScene);
  Object& bubble = btnInfoContent->object;
  tween::Kill(bubble);
  btnInfoOpen = !btnInfoOpen;
  if (btnInfoOpen) tween::Scale(bubble, 1, BubbleSeconds).SetEase(Ease::OutBack);
  tween::Scale(bubble, 0, BubbleSeconds)
      .SetEase(Ease::InBack)
      .SetDelay(btnInfoOpen ? BubbleSeconds + InfoStaySeconds : 0)
      .OnComplete([this] { btnInfoOpen = false; });
}

void BlColorBallGameUI::OnBtnBack() {
  // Further taps are ignored while the transition is still covering the screen, so the board is
  // entered once.
  if (leaveTimer.IsPending()) return;
  Q_SDK::ButtonTap("btnBack", ButtonScene);
  Q_SDK::FunctionTrigger("powerball", "enterRedivi");
  PlayClick();
  UIManager::ins->popups.vimbo2Pin->ShowOnce();
  leaveTimer = After(TransitionPopup::CoveredAt, [this] { ReturnToBoard(); });
}

void BlColorBallGameUI::ReturnToBoard() {
  UIManager& ui = *UIManager::ins;
  GameManager::ins->InMainGame();
  if (Player::IsFirstSign.Get()) ui.ShowSignUI();
  // Leaving before the guide is through ends it for good. The cooldown is cleared as well, so a
  // free play is waiting and Update can light the board's button.
  if (Player::BlColorBallGuideProgress.Get() < std::ssize(guides)) {
    Player::BlColorBallGuideProgress.Set(static_cast<int>(guides.size()));
    Player::BlColorBallCd.Set("");
    ui.mainGameUI->btnPowerBall->object.SetActive(true);
  }
  if (ScratchCard::DataManager::IsShowCardEnter.Get()) ui.mainGameUI->ShowTurnplateBubbleAni(false);
}

}  // namespace drophop
