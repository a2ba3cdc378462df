/*
 * Keeps which main view is current and switches between them, counts play time, refills the free
 * balls and pays for time away. The methods that enter a view do nothing when it is already
 * current; otherwise they go through `SwitchTo` for the shared state and then show or hide the
 * pages. The routines begun in `Start` run beside this in any view. `PauseTime` links leaving and
 * returning: it is set when the game loses focus or quits, and cleared when the absence is
 * settled.
 */
#include "board/game_manager.h"

#include <algorithm>

#include "board/slots/slot_machine_manager.h"
#include "board/view/main_game_view.h"
#include "foundation/events/q_event_manager.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/ui/canvas.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"
#include "powerball/bl_color_ball_game_view.h"
#include "reward/server_clock.h"
#include "services/q_sdk.h"
#include "ui/clip_popups.h"
#include "ui/display_currency.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

constexpr float MilestoneIntervalSeconds = 120;
constexpr int MinutesPerOfflineBall = 8;
// The page that covers the board has faded in by then.
constexpr float BoardHideDelay = 0.5f;

void AnnounceBallCd(int seconds) {
  Q_EventManager::Instance().DispatchEvent(Q_EventID::ChangeAddBallCd, {.int_param1 = seconds});
}

}  // namespace

void GameManager::Start() {
  StartRoutine(CountOnlineTime());
  StartRoutine(SyncAddOneBall());
  Log::Error("LimitMoney:{}", Player::LimitMoney.Get());
  CheckOfflineReward();
  Q_SDK::TaSetUserProperties({{"zeroruzDuration", Player::CumulativeZeroruzDuration.Get()},
                              {"powerballDuration", Player::CumulativePowerballDuration.Get()},
                              {"scratchCardDuration", Player::CumulativeScratchCardDuration.Get()}});
  StartRoutine(SendMilestones());
  StartZeroruzTimer();
}

void GameManager::InMainGame() {
  if (currentGameViewType == GameViewType::MainGame) return;
  ReportBalances();
  SwitchTo(GameViewType::MainGame);
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::MainBGM);
  MainGameView::ins->Show();
  BlColorBallGameView::ins->Hide();
  StartZeroruzTimer();
}

void GameManager::InBlColorBallGame(std::string_view from, bool autoRun) {
  if (currentGameViewType == GameViewType::BlColorBallGame) return;
  ReportBalances();
  Q_SDK::EventLog(EVENTLOG::PowerballGameView, "open_from", from);
  SwitchTo(GameViewType::BlColorBallGame);
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::BlColorBallBGM);
  UIManager::ins->popups.pin2Vimbo->ShowOnce();
  // The pages change places once the transition covers the screen. The handle is kept after
  // `SwitchTo` has cancelled the previous one, so that leaving again before that moment cancels
  // this swap; otherwise it would hide a board the player has already gone back to.
  viewSwitch = After(TransitionPopup::CoveredAt, [autoRun] {
    MainGameView::ins->Hide();
    BlColorBallGameView::ins->Show(autoRun);
  });
  StartPowerballTimer();
}

void GameManager::InScratchCardUI(std::string_view, bool) {
  if (currentGameViewType == GameViewType::ScratchCard) return;
  SwitchTo(GameViewType::ScratchCard);
  MainGameView::ins->HideDelay(BoardHideDelay);
  StartScratchCardTimer();
}

// The time on the redeem page counts as time on the board.
void GameManager::InRedeemUI(std::string_view, bool) {
  if (currentGameViewType == GameViewType::RedeemUI) return;
  SwitchTo(GameViewType::RedeemUI);
  MainGameView::ins->HideDelay(BoardHideDelay);
}

// The order matters. A pending swap is dropped first, so that it cannot bring up a view that has
// been left. The slot machine is cancelled before the view type changes, and its waiting spin
// starts only once the type names the board again.
void GameManager::SwitchTo(GameViewType next) {
  const bool toBoard = next == GameViewType::MainGame;
  viewSwitch.Cancel();
  if (!toBoard) SlotMachineManager::ins->Cancel();
  currentGameViewType = next;
  SlotMachineManager::ins->UnfoldAllToMoneyFx(toBoard);
  UIManager::ins->effectCg->alpha = toBoard ? 1 : 0;
  if (toBoard) SlotMachineManager::ins->StartWaitingSpin();
}

void GameManager::StartZeroruzTimer() { zerOruzTimer = StartPlayTimer(Player::CumulativeZeroruzDuration); }

void GameManager::StartPowerballTimer() { powerBallTimer = StartPlayTimer(Player::CumulativePowerballDuration); }

void GameManager::StartScratchCardTimer() { scratchCardTimer = StartPlayTimer(Player::CumulativeScratchCardDuration); }

void GameManager::CloseAllTimer() {
  CloseZeroruzTimer();
  ClosePowerballTimer();
  CloseScratchCardTimer();
}

RoutineHandle GameManager::StartPlayTimer(const PlayerPref<int>& seconds) {
  // The other timers are closed first, so that a second of play is added to one total and not to
  // several.
  CloseAllTimer();
  return StartRoutine(CountPlayTime(&seconds));
}

// The routine keeps only the pointer between seconds, so the preference must outlive it, as the
// static ones of `PlayerDataManager` do.
Routine GameManager::CountPlayTime(const PlayerPref<int>* seconds) {
  for (;;) {
    co_await Seconds(1);
    seconds->Add(1);
  }
}

Routine GameManager::CountOnlineTime() {
  for (;;) {
    co_await Seconds(1);
    // These three grow together, whichever view is current.
    Player::PowerBallRedeemTime.Add(1);
    Player::DollarRedeemTime.Add(1);
    Player::CoinRedeemTime.Add(1);
  }
}

Routine GameManager::SendMilestones() {
  for (;;) {
    co_await Seconds(MilestoneIntervalSeconds);
    Q_SDK::AfBurryPoint();
  }
}

// Adds one ball every few seconds while the stock is below the free limit.
Routine GameManager::SyncAddOneBall() {
  for (int secondsLeft = AddOneBallCd;;) {
    AnnounceBallCd(secondsLeft);
    co_await Seconds(1);
    const bool isRefilling = Player::Ball.Get() < FreeAddBallMaxTimes;
    UIManager::ins->displayCurrency->txtBallCd->object.SetActive(isRefilling);
    // At the limit the countdown goes back to its full length, so the first ball spent after that
    // waits the whole time. With an `AddOneBallCd` of 3, the announcements are 3, 2, 1 and 0, and
    // then the ball is added.
    secondsLeft = isRefilling ? secondsLeft - 1 : AddOneBallCd;
    if (secondsLeft > 0) continue;
    AnnounceBallCd(0);
    AddBall(1, false, "autoAdd");
    secondsLeft = AddOneBallCd;
  }
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    CheckOfflineReward();
    return;
  }
  Log::Error("切换到后台");
  Player::PauseTime.Set(DateTime::Now().Text());
}

void GameManager::OnApplicationQuit() {
  Log::Error("杀进程");
  // Closed from the background, the game has been left since it went there.
  if (Player::PauseTime.Get().empty()) Player::PauseTime.Set(DateTime::Now().Text());
}

void GameManager::CheckOfflineReward() {
  if (Player::PauseTime.Get().empty()) return;
  Log::Error("切换到前台或刚打开游戏");
  const std::optional<DateTime> leftAt = DateTime::Parse(Player::PauseTime.Get());
  // Cleared before it is parsed, so that one absence is paid once at most and an unreadable time
  // is not tried again.
  Player::PauseTime.Set("");
  if (!leftAt) return;

  const auto minutes = static_cast<int64_t>((DateTime::Now() - *leftAt).TotalMinutes());
  Log::Error("离线分钟数{}", minutes);
  const int64_t room = int64_t{FreeAddBallMaxTimes} - Player::Ball.Get();
  // A clock that was set back gives negative minutes, and a stock at or above the limit leaves no
  // room; both end here.
  if (minutes < 1 || room <= 0) return;
  // With room for 10 balls, 50 minutes give 50 / 8 = 6, while 200 minutes give 10, since 25 would
  // not fit.
  AddBall(static_cast<int>(std::min(minutes / MinutesPerOfflineBall, room)), false, "offLine");
  Q_SDK::EventLog(EVENTLOG::OfflineBalls, "minute", minutes);
}

// Answers at once with the best date known. A call may also start a request, whose answer serves
// later calls; until the first one arrives, the local date stands in.
std::string GameManager::GetServerDateTime() {
  if (DebugLogPage::UsesLocalTime()) return DateTime::Now().DateText();
  if (getServerTimeOver) StartRoutine(SyncGetServerDateTime());
  return serverDateTime.empty() ? DateTime::Now().DateText() : serverDateTime;
}

Routine GameManager::SyncGetServerDateTime() {
  // Lowered while a request is under way, so that repeated calls do not start a second one beside
  // it.
  getServerTimeOver = false;
  const ServerClockRequest request;
  co_await Until([&] { return request.IsDone(); });
  // A failed request leaves the last known date in place. The flag is raised either way, so the
  // next call can ask again.
  if (const auto time = request.Time()) serverDateTime = time->DateText();
  getServerTimeOver = true;
}

}  // namespace drophop
