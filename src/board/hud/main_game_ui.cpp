/*
 * Turns taps on the board into balls, plays the first-run guide, and shows the wheel bubble, the
 * cash-out hints and the collect banner. A tap enters at DropBall, which stays shut until the
 * guide is done, then spends a ball and moves the player's counters, or passes to OfferBalls when
 * the stock is empty. Start launches the guide and the bubble as routines that wait for their own
 * conditions. Progress and day counts live in PlayerDataManager, while isUseBall and
 * clickScreenTimes cover only the present run. OnApplicationQuit reads isUseBall to settle the
 * player's streak.
 */
#include "board/hud/main_game_ui.h"

#include <algorithm>
#include <array>

#include "board/balls/ball_manager.h"
#include "board/game_manager.h"
#include "board/powerups/btn_ad_type.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/input.h"
#include "player/player_data_manager.h"
#include "powerball/bl_color_ball_game_ui.h"
#include "reward/reward_gift_sdk.h"
#include "scratchcard/data_manager.h"
#include "services/q_ad_controller.h"
#include "services/q_sdk.h"
#include "ui/display_currency.h"
#include "ui/effects/hint_bubble.h"
#include "ui/pages/more_ui.h"
#include "ui/ui_manager.h"
#include "ui/welcome_ui.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

constexpr std::string_view ButtonScene = "rediviScene";
constexpr float FadeSeconds = 0.3f;

// The balls of the day after which the counters tell how far a cash-out is.
constexpr std::array SmallTipBallCounts{30, 90, 150};
// Every third offer of a run is the super gift; these ordinary offers of a day leave a present when they are closed.
constexpr int SuperGiftEvery = 3;
constexpr std::array PresentOffers{1, 2, 4, 6, 8};

constexpr int MoneyTipStep = 2000;  // cents
constexpr int CoinTipStep = 500'000;

constexpr int MaxWheelSpinsWithBubble = 9;
constexpr double BubbleInterval = 10, FirstBubbleInterval = 20, BubbleRest = 4;

bool IsAmong(int value, const auto& values) { return std::ranges::find(values, value) != values.end(); }

// Behind the welcome gift the guide would go unseen, and its balls could earn the few cents that forfeit the gift.
bool IsBoardInSight() {
  const UIManager& ui = *UIManager::ins;
  return ui.IsLoadingClosed() && !ui.popups.welcomeUI->states.create && !GameManager::ins->effctFlyMask->IsEnabled();
}

void DropBallUnder(Vec2 screenPoint) { BallManager::ins->DropBall(Camera::main->ScreenToWorld(screenPoint).x); }

void ShowCashOutTip(Object& tip, std::string_view showPos, int balance, const PlayerPref<int>& process, int step) {
  // With a process of 3 and a step of 2000, the balance must reach 6000. The 64-bit product
  // matters for coins: 4295 steps of 500'000 would already overflow an int.
  if (RewardGiftSDK::IsRewardClosed() || balance < int64_t{process.Get()} * step) return;
  // One call moves the process by one step only, so a balance that jumped several steps gives one
  // tip per call until the process has caught up.
  process.Add(1);
  const int showTimes = Player::TodayShowCashOutTipTimes.Add(1);

  PopUpHint(tip, MainGameUI::ins->ticker.Get());
  Q_SDK::TaEventLog("cashOutTip", {{"showTimes", showTimes}, {"showPos", showPos}, {"process", balance}});
}

}  // namespace

void MainGameUI::Awake() {
  // A powerball guide that was begun counts as finished.
  if (Player::BlColorBallGuideProgress.Get() > 0) {
    Player::BlColorBallGuideProgress.Set(static_cast<int>(BlColorBallGameUI::ins->guides.size()));
  }
  // The steps stay hidden until SyncShowGuide switches on the one that is due.
  for (const auto& step : guide) step->SetActive(false);
  moneyBigTips->object.SetActive(false);
}

void MainGameUI::Start() {
  // Needs at least three markers, since at() throws otherwise. The point is taken once, from where
  // the camera stands now.
  cardEnterPos = Camera::main->WorldToScreen(IconWorldPos.at(2)->WorldPosition());
  ShowTurnplateBubbleAni(!ScratchCard::DataManager::IsShowCardEnter.Get());
  Q_SDK::TaTimeEvent("Guide1");
  StartRoutine(SyncShowGuide());
  btnPowerBall->onClick.Add(this, &MainGameUI::OnBtnPowerBall);
  btnRedeem->onClick.Add(this, &MainGameUI::OnBtnRedeem);
  btnMore->onClick.Add(this, &MainGameUI::OnBtnMore);
}

void MainGameUI::Show() { SetShown(true); }

void MainGameUI::Hide() { SetShown(false); }

void MainGameUI::SetShown(bool isShown) {
  auto& group = object.Require<CanvasGroup>();
  // A fade still running would go on writing alpha against the new one. Raycasts switch at once,
  // so a HUD that is fading out no longer takes taps.
  tween::Kill(group);
  group.blocksRaycasts = isShown;
  group.alpha = isShown ? 0 : 1;
  // Alpha has just been set to the starting end, so its complement is the goal: hiding starts at 1
  // and fades to 0.
  tween::Fade(group, 1 - group.alpha, FadeSeconds);
}

void MainGameUI::OnBtnPowerBall() {
  Q_SDK::ButtonTap("btnPowerBall", ButtonScene);
  Q_SDK::FunctionTrigger("btnPowerBall", "enterPowerBall");
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  GameManager::ins->InBlColorBallGame("click_powerball", false);
}

void MainGameUI::OnBtnRedeem() {
  if (RewardGiftSDK::IsRewardClosed()) return;
  Q_SDK::ButtonTap("btnRedeem", ButtonScene, "btnRedeem");
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  GameManager::ins->InRedeemUI("click_redeem", false);
  UIManager::ins->OpenRedeemUI("click_redeem");
}

void MainGameUI::OnBtnMore() {
  Q_SDK::ButtonTap("btnMore", ButtonScene, "btnMore");
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  UIManager::ins->popups.moreUI->Show();
  Q_SDK::EventLog(EVENTLOG::MoreUI, "open_from", "click_btn");
}

void MainGameUI::DropBall() {
  // The guide drops its balls through DropBallUnder, so this gate holds back the player's taps but
  // not the guide.
  if (Player::MainGameGuideProgress.Get() < std::ssize(guide)) return;
  if (Player::Ball.Get() <= 0) return OfferBalls();

  GameManager::ins->AddBall(-1, false, "clickScreenDropBall");
  // These counters move only for balls taken from the stock. The guide's balls bypass them, and
  // also leave isUseBall unset.
  Player::SlotMachineCostBallCount.Add(1);
  Player::DlTotal_ball_count.Add(1);
  Player::CoinTotal_ball_count.Add(1);
  DropBallUnder(Input::PointerPosition());
  isUseBall = true;
  CalTodayUseBallCount();
  Player::DropBallCount.Add(1);
  Player::CumulativeUseBallCount.Add(1);
}

void MainGameUI::CalTodayUseBallCount() {
  // The count is raised before the reward test, so balls count even while rewards are closed. The
  // match is exact: if ball 30 falls while rewards are closed, its tip is not made up for at ball
  // 31.
  if (IsAmong(Player::TodayUseBallCount.Add(1), SmallTipBallCounts) && !RewardGiftSDK::IsRewardClosed()) {
    UIManager::ins->displayCurrency->ShowSmallCashOutTip();
  }
}

void MainGameUI::OfferBalls() {
  // The run's counter starts at 0, so offers 1, 4 and 7 of a run are super gifts.
  const bool isSuperGift = clickScreenTimes % SuperGiftEvery == 0;
  // The short circuit keeps super gifts out of the day's count. On a fresh day the second and
  // third offers of the run are ordinary offers 1 and 2 and leave a present; the fifth is ordinary
  // offer 3 and leaves none.
  const bool isPresentBall = !isSuperGift && IsAmong(Player::TodayShowBuy45BallTimes.Add(1), PresentOffers);
  UIManager::ins->ShowAdDialogUI(BtnAdType::AddBall, "freeBall_click_scene", isSuperGift, isPresentBall);
  if (clickScreenTimes > 0) Q_SDK::FunctionTrigger("ClickDropBallBtn", "WithOutBall");
  // Raised last, because both the super gift test and the log above need the number of earlier
  // offers. The log therefore skips the first offer of a run.
  ++clickScreenTimes;
}

// The pointer bobs twice, and each time drops a ball that costs the player nothing.
Routine MainGameUI::SyncShowGuide() {
  co_await Until(&IsBoardInSight);
  // A negative stored value would become a huge index in the cast below.
  const int progress = std::max(Player::MainGameGuideProgress.Get(), 0);
  if (progress >= std::ssize(guide)) co_return;

  Object& step = *guide[static_cast<size_t>(progress)];
  step.SetActive(true);
  // Four legs of one second make two bobs. The waits below put the drops at seconds 1 and 3, when
  // the pointer is at the far end of its path, and hide it at second 4, when the last leg ends.
  tween::MoveY(step, step.position.y + 20, 1).SetEase(Ease::InOutCubic).SetLoops(4, LoopType::Yoyo);
  for (int bob = 0; bob < 2; ++bob) {
    co_await Seconds(1);
    DropBallUnder(step.WorldPosition());
    co_await Seconds(1);
  }
  step.SetActive(false);
  // Saved only after the whole step, so a run that ends halfway plays it again. Reaching the size
  // of the guide is also what opens DropBall.
  Player::MainGameGuideProgress.Set(progress + 1);
  Q_SDK::TaEventLog("Guide1", {{"step_id", "1"}, {"step_name", "Guide1"}, {"rewards_list", nullptr}});
}

void MainGameUI::ShowTurnplateBubbleAni(bool isFirst) {
  // Two loops at once would both reset the bubble's scale, so the old one has to stop first.
  TurnplateBubbleAniCor.Stop();
  TurnplateBubbleAniCor = StartRoutine(TurnplateBubbleAni(isFirst));
}

Routine MainGameUI::TurnplateBubbleAni(bool isFirst) {
  co_await Until([] { return ScratchCard::DataManager::IsShowCardEnter.Get(); });
  // Chosen once, after the wait, and kept for the whole loop. The first bubble comes after 20 or
  // 10 seconds, the later ones 24 or 14 seconds apart.
  const double interval = isFirst || Player::BlColorBallCd.Get().empty() ? FirstBubbleInterval : BubbleInterval;
  co_await Seconds(interval);
  // Checked before each bubble: a count of 9 still shows one, 10 ends the routine, and only a new
  // call of ShowTurnplateBubbleAni starts it again.
  while (Player::TodayTurnplateUseTimes.Get() <= MaxWheelSpinsWithBubble) {
    tween::Kill(*TurnplateBubble);
    TurnplateBubble->SetScale(0);
    tween::Scale(*TurnplateBubble, 1, 1);
    co_await Seconds(interval + BubbleRest);
  }
}

void MainGameUI::ShowMoneyCashOutTip() {
  // Until the first big gift has been taken, the process does not move either, so no step is used
  // up unseen.
  if (!Player::isGetFirstBigGift.Get()) return;
  ShowCashOutTip(*moneyTips, "Money", Player::Money.Get(), Player::MoneyCashOutTipProcess, MoneyTipStep);
}

void MainGameUI::ShowCoinCashOutTip() {
  ShowCashOutTip(*coinsTips, "Coin", Player::Coin.Get(), Player::CoinCashOutTipProcess, CoinTipStep);
}

void MainGameUI::ShowMoneyBigTips(const std::string& collect) {
  Object& banner = moneyBigTips->object;
  // A call while the banner is up is dropped, not queued, so the text cannot change in the middle
  // of a showing.
  if (GameManager::ins->currentGameViewType != GameViewType::MainGame || banner.IsActive()) return;
  banner.GetInChildren<Text>()->text = "COLLECT " + collect;
  // Cleared before the banner is switched on, so that it does not flash at its old opacity. The
  // whole showing takes 0.3 + 1.5 + 0.3 = 2.1 seconds.
  moneyBigTips->alpha = 0;
  banner.SetActive(true);
  tween::Sequence(banner)
      .Append(tween::Fade(*moneyBigTips, 1, FadeSeconds))
      .AppendCallback([this] { moneyBigTipsFx->Play(); })
      .AppendInterval(1.5f)
      .Append(tween::Fade(*moneyBigTips, 0, FadeSeconds))
      .OnComplete([&banner] { banner.SetActive(false); });
}

// Runs in a row with balls dropped and no video asked for lead the day service to make the player type B.
void MainGameUI::OnApplicationQuit() {
  Log::Info("中断进程");
  const bool askedForVideo = Q_AdController::Instance->isAdAction;
  // Either reason alone breaks the streak, so a run in which the player dropped nothing does not
  // count towards it.
  if (!isUseBall || askedForVideo) {
    Player::PlanBTimes.Set(0);
    Log::Info("B用户成为判断条件的连续次数=0，连续中断,用户变为策略A");
  } else {
    const int streak = Player::PlanBTimes.Add(1);
    Log::Info("B用户成为判断条件的连续次数+1");
    Log::Info("B用户成为判断条件的连续次数=={}", streak);
  }
  // Only a request for a video takes type B away. A run without balls resets the streak but leaves
  // the type as it is.
  if (askedForVideo && Player::CurUserType.Get() == "TypeB") {
    Player::CurUserType.Set("TypeA");
    Q_SDK::TaSetUserProperties({{"UserType", "TypeA"}});
  }
}

}  // namespace drophop
