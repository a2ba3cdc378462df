/*
 * Plays through the screen controls around the field: the first-run guide, dropping balls by tap
 * and hold, offers, tips, and the bar that collects balls for a jet. Input goes through the driver
 * or a named button, time is moved on with Wait, and the outcome is read from labels, balls in
 * play and stored player values. Many waits sit just before or after a timed change, so altering a
 * delay in the game can move a check to the wrong side of it. Stored values outlast Quit and
 * Relaunch, which the guide and streak tests depend on.
 */
#include <nlohmann/json.hpp>

#include "board/board_fixture.h"
#include "board/hud/collect_ball_ui.h"
#include "board/hud/main_game_ui.h"
#include "platform/audio/audio_recorder.h"
#include "scratchcard/data_manager.h"
#include "services/q_ad_controller.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

class Hud : public Board {
 protected:
  // Feeds the bar directly, one call per ball, so no ball has to fall through a hole.
  static void Collect(int balls) {
    while (balls-- > 0) CollectBallUI::ins->ChangeProcessBar();
  }
  static bool HandIsShown() { return CollectBallUI::ins->GuideHand->IsActive(); }
};

TEST_F(Hud, ANewPlayerWatchesTheGuideAfterTheGiftAndThenPlays) {
  Launch();
  Wait(10);
  EXPECT_TRUE(BallManager::ins->IsHaveBallShow());
  EXPECT_EQ(Player::Coin.Get() + Player::Money.Get(), 0) << "nothing is played behind the gift";

  Tap("welcomeUI/btnClose");
  ASSERT_TRUE(WaitUntil([&] { return SeesText("Tap to drop"); }, 5));
  // A hole does not light while a spin is marked as running, so the two guide balls cannot change
  // the state of the machine.
  SlotMachineManager::ins->isRun = true;
  CalmHoles();
  FillField(ObstacleType::entity);
  driver->Tap(OnTheField);
  Wait(3.1);
  EXPECT_EQ(BallsInPlay().size(), 2u);
  EXPECT_EQ(Player::Ball.Get(), 30) << "the guide's balls are free, and taps are ignored";

  // The guide ends between 3.1 and 4.1 seconds after its start. A tap before that costs nothing;
  // the same tap now takes the stock from 30 to 29.
  Wait(1);
  EXPECT_EQ(Journaled("Guide1").back()["step_id"], "1");
  driver->Tap(OnTheField);
  EXPECT_EQ(Player::Ball.Get(), 29);

  Relaunch();
  Wait(4);
  EXPECT_FALSE(SeesText("Tap to drop"));
}

TEST_F(Hud, HoldingDropsThreeBallsASecondWhileTheStockLasts) {
  Player::Ball.Set(100);
  Open();
  // At three balls a second, 1.1 seconds gives drops at about 0, 0.33, 0.67 and 1.0, so four balls
  // leave the stock.
  driver->Drag(OnTheField, OnTheField, 1.1);
  EXPECT_EQ(Player::Ball.Get(), 96);
  ASSERT_EQ(BallsInPlay().size(), 4u);
  EXPECT_NEAR(BallsInPlay().back()->position.x, -1.4, 0.01) << "under the finger";

  Player::Ball.Set(2);
  driver->Drag(OnTheField, OnTheField, 2);
  // Two seconds would be time for more, but only two balls were left: 4 + 2 = 6 used.
  EXPECT_EQ(Player::TodayUseBallCount.Get(), 6);
  EXPECT_EQ(Player::Ball.Get(), 0);
}

TEST_F(Hud, EveryThirdOfferOnAnEmptyStockIsTheSuperGift) {
  Open();
  Player::Ball.Set(0);
  const size_t eventsBefore = Journaled("function_trigger").size();
  // The numbers are the count of ordinary offers after each call. Calls one, four and seven leave
  // it unchanged, which marks them as the super gift.
  for (const int ordinaryOffers : {0, 1, 2, 2, 3, 4, 4}) {
    MainGameUI::ins->DropBall();
    EXPECT_EQ(Player::TodayShowBuy45BallTimes.Get(), ordinaryOffers);
  }
  EXPECT_EQ(Journaled("function_trigger").size() - eventsBefore, 6u) << "all but the first are reported";
}

TEST_F(Hud, TheMoneyTipShowsOnceForEachTwentyDollars) {
  Player::MoneyCashOutTipProcess.Set(1);
  Open();
  // 2001 shows nothing because the tip for 2000 has been given; the next is due at 4000.
  for (const auto& [cents, isShown] : {std::pair{1999, false}, {2000, true}, {2001, false}, {4000, true}}) {
    Player::Money.Set(cents);
    MainGameUI::ins->ShowMoneyCashOutTip();
    Wait(1);
    EXPECT_EQ(Sees("moneyTips/text"), isShown) << cents;
    // Lets the tip go away again, or the next amount would still see it.
    Wait(3.6);
  }
}

TEST_F(Hud, TheWheelBubbleWaitsForTheScratchCardEntrance) {
  Open();
  Wait(21);
  EXPECT_FALSE(SeesText("prize wheel"));
  ScratchCard::DataManager::IsShowCardEnter.Set(true);
  Wait(21);
  EXPECT_TRUE(SeesText("prize wheel"));
}

TEST_F(Hud, RunsWithBallsAndWithoutVideosMakeAStreak) {
  struct Run {
    bool drops, asksForVideo;
    int streak;
  };
  // There is no Reset between runs, so each one builds on the streak before it: an idle run sets
  // it back to 0, two good runs reach 2, and a run with a video ends it and returns the player to
  // TypeA.
  for (const Run& run : {Run{true, false, 1}, {false, false, 0}, {true, false, 1}, {true, false, 2}, {true, true, 0}}) {
    Open();
    if (run.drops) driver->Tap(OnTheField);
    Q_AdController::Instance->isAdAction = run.asksForVideo;
    if (run.asksForVideo) Player::CurUserType.Set("TypeB");
    Quit();
    EXPECT_EQ(Player::PlanBTimes.Get(), run.streak);
  }
  EXPECT_EQ(Player::CurUserType.Get(), "TypeA");
}

TEST_F(Hud, TheFirstJetIsFreeAndTheNextTakesAVideo) {
  // Created before the board opens, so that it is already listening when the pipe fires.
  const AudioRecorder heard;
  Open();
  CalmHoles();
  FillField(ObstacleType::entity);
  Tap("fireBtn");
  Wait(1);
  EXPECT_TRUE(Player::IsFirstUseFireBtn.Get()) << "an empty bar fires nothing";

  // One ball more than the bar holds: the surplus is dropped and the label stays at 50/50.
  Collect(51);
  EXPECT_EQ(TextOf("processText"), "50/50");
  EXPECT_TRUE(HandIsShown());
  Tap("fireBtn");
  Wait(1.7);
  EXPECT_EQ(TextOf("processText"), "0/50");
  EXPECT_EQ(BallsInPlay().size(), 10u);
  EXPECT_EQ(heard.CountOf("Boom"), 1) << "the pipe fires with a bang";
  EXPECT_FALSE(HandIsShown() || Q_AdController::Instance->isAdAction);

  // A bar that is only partly full can fire too, and the journal records the 12 balls it held.
  Collect(12);
  Tap("fireBtn");
  Wait(6);
  EXPECT_TRUE(Q_AdController::Instance->isAdAction);
  EXPECT_EQ(Journaled("ClickFireBtn").back()["curJetBallCount"], 12);
  EXPECT_EQ(TextOf("processText"), "0/50");
}

TEST_F(Hud, WithoutAVideoTheBarKeepsItsBalls) {
  for (const AdvertMode mode : {AdvertMode::Empty, AdvertMode::Fail, AdvertMode::Skip}) {
    Reset();
    driver->device.advertMode = mode;
    // With the first-use flags cleared the press has to ask for a video, which this device cannot
    // deliver in full.
    Player::IsFirstUseFireBtn.Set(false);
    Player::IsFirstShowFireGuide.Set(false);
    Open();
    Collect(50);
    Tap("fireBtn");
    Wait(11);
    EXPECT_EQ(TextOf("processText"), "50/50");
    EXPECT_TRUE(CollectBallUI::ins->fireBtn->IsLive());
    EXPECT_FALSE(HandIsShown()) << "the press has called off the delayed hand";
  }
}

TEST_F(Hud, ABallThatFillsTheBarDoesNotUndoAPress) {
  Open();
  Collect(49);
  Tap("fireBtn");
  Wait(0.2);
  // The fiftieth ball arrives while the press is still being handled. It must neither refill the
  // bar nor call up the hand.
  Collect(1);
  Wait(0.5);
  EXPECT_EQ(TextOf("processText"), "0/50");
  EXPECT_FALSE(HandIsShown());
}

TEST_F(Hud, AHitValueIsNeverWrittenOverAnother) {
  Open();
  UIManager& ui = *UIManager::ins;
  const auto shownAfterHitAt = [&](float x) {
    ui.ShowHitValueTips("+5", ObstacleType::coin, {x, 0});
    return std::ranges::count_if(ui.hitValueTipsParent->Children(), &Object::IsActive);
  };
  EXPECT_EQ(shownAfterHitAt(0), 1);
  // A value 0.3 away is too close to add a second tip, while 1.2 away is far enough.
  EXPECT_EQ(shownAfterHitAt(0.3f), 1);
  EXPECT_EQ(shownAfterHitAt(1.2f), 2);
  Wait(1.2);
  // The two earlier tips are still active, yet after 1.2 seconds their place can be used again.
  EXPECT_EQ(shownAfterHitAt(0), 3);
}

}  // namespace
}  // namespace drophop
