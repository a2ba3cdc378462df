/*
 * Plays the scratch card screen as a player would, with taps and drags, and checks that uses,
 * prizes and exchanges are each counted once. A typical test arrives, enters, rigs the top card,
 * scratches it and continues, then reads the Store, the labels and the journal. Rigging has to
 * come before the stroke that opens the card. The Tasks fixture opens the page where points are
 * exchanged for money, with both balances set beforehand.
 */
#include "activity.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "ui/pages/more_ui.h"

namespace drophop::ScratchCard {
namespace {

using ScratchScreen = Activity;

TEST_F(ScratchScreen, TheEntranceUnlocksAtThe111thBallOnceNoPageIsOpen) {
  Player::CumulativeUseBallCount.Set(110);
  Play();
  // Without the developer setting the key must do nothing; the second half of the test turns the
  // setting on and presses it again.
  driver->PressKey("Y");
  Wait(4);
  EXPECT_FALSE(Sees("enterBtn"));

  UIManager::ins->popups.moreUI->Show();
  Player::CumulativeUseBallCount.Set(111);
  Wait(4);
  EXPECT_FALSE(Store::IsShowCardEnter.Get());
  UIManager::ins->CloseAllDialogUI();
  Wait(4);
  EXPECT_TRUE(Store::IsShowCardEnter.Get());
  Enter();
  EXPECT_EQ(GameManager::ins->currentGameViewType, GameViewType::ScratchCard);

  Reset(R"({"developer": {"shortcuts": true}})");
  Play();
  driver->PressKey("Y");
  Wait(4);
  EXPECT_TRUE(Store::IsShowCardEnter.Get());
}

TEST_F(ScratchScreen, ACardCostsOneUseOpensPastItsThresholdAndPaysOnce) {
  Arrive();
  Enter();
  Rig(rewardType::point, 120);
  Scratch(0, 3);
  // Three strokes clear more than 0.55 of the foil and still pay nothing, so the threshold lies
  // higher.
  EXPECT_GT(TopCard().scratchers->GetScratchersProgress(), 0.55);
  EXPECT_THAT(Journaled("cardPrize"), testing::IsEmpty());
  Tap("ScratchCardUI/backBtn");
  EXPECT_EQ(TextOf("freeBtnText"), "FREE(1/2)") << "there is no leaving a half-scratched card";

  // The fourth stroke opens the card and a fifth follows on the open card, which must not pay a
  // second time.
  Scratch(3, 2);
  EXPECT_EQ(Store::CurPoint.Get(), 0) << "its icons are still flying";
  Continue();
  Wait(2);
  EXPECT_EQ(Journaled("cardPrize").size(), 1u);
  EXPECT_EQ(TextOf("counters/pointText"), "120");
  EXPECT_EQ(Store::PrizePoint.Get(), 120);
  EXPECT_EQ(TextOf("todayUseTimesText"), "1/80");
}

TEST_F(ScratchScreen, QuickStrokesFromBesideTheFoilOpenTheCardAsSoonAsTheyEnd) {
  Arrive();
  Enter();
  // Two ticks a stroke: all four are over before the running measurement is due.
  const Affine toPixels = Display::CanvasToWindow() * TopCard().scratchers->object.ToWorld();
  for (const float y : {270.f, 135.f, 0.f, -135.f}) {
    // No wait separates the strokes or the final check, so the end of the fourth stroke itself has
    // to trigger the measurement.
    EXPECT_THAT(Journaled("cardPrize"), testing::IsEmpty());
    driver->Drag(toPixels * Vec2{-450, y}, toPixels * Vec2{450, y}, 0.03);
  }
  EXPECT_EQ(Journaled("cardPrize").size(), 1u);
}

TEST_F(ScratchScreen, APrizeIsCreditedOnceHoweverItsFlightEnds) {
  const Action endings[] = {[this] { Relaunch(); }, [this] { Wait(1.2), Relaunch(); }, [this] { Wait(4), Relaunch(); },
                            [this] {
                              // The period ends during the flight. BeAway would wait a whole
                              // second, so the steps are spelled out to reach the panel after 0.15
                              // seconds.
                              driver->device.clock.Move(ToPeriodEnd);
                              driver->SetFocus(false);
                              driver->SetFocus(true);
                              Wait(0.15);
                              Tap("ForcibleOutPanel/okBtn");
                            }};
  for (const Action& end : endings) {
    Reset();
    Arrive();
    Enter();
    Rig(rewardType::money, 80);
    Scratch();
    // The prize is still on its way here; each ending must deliver it without adding to it.
    ASSERT_EQ(Player::Money.Get(), 0);
    end();
    Wait(4);
    EXPECT_EQ(Player::Money.Get(), 80);
    EXPECT_EQ(Store::PrizeMoney.Get(), 80);
  }
}

TEST_F(ScratchScreen, ACardLeftHalfScratchedStillPaysItsSpentUseOnce) {
  for (const bool isKilled : {false, true}) {
    SCOPED_TRACE(isKilled ? "killed" : "quit");
    Reset();
    Arrive();
    Enter();
    Rig(rewardType::coin, 70);
    Scratch(0, 2);
    ASSERT_EQ(Store::CurRemainingUseTime.Get(), 1);
    // A kill and an orderly quit must leave the same record behind. The next arrival pays from it
    // without entering the screen, and the one after that finds nothing left to pay.
    isKilled ? driver->Kill() : Quit();
    Arrive();
    EXPECT_EQ(Player::Coin.Get(), 70);
    EXPECT_EQ(Store::PrizeCoin.Get(), 70);
    Quit();
    Arrive();
    EXPECT_EQ(Player::Coin.Get(), 70) << "once";
  }
}

TEST_F(ScratchScreen, AVideoTurnsOneOfTodaysUsesIntoTwoCards) {
  struct Case {
    AdvertMode mode;
    int held, leftToday;
  };
  using enum AdvertMode;
  // With no video to show, the day's use is kept. A video that fails or is skipped takes the use
  // but gives no cards, so the button stays.
  for (const auto& [mode, held, leftToday] : {Case{Fill, 2, 79}, {Empty, 0, 80}, {Fail, 0, 79}, {Skip, 0, 79}}) {
    Reset();
    driver->device.advertMode = mode;
    Arrive();
    Store::CurRemainingUseTime.Set(0);
    Enter();
    Scratch(0, 1);
    // With no use left the stroke must not touch the foil.
    EXPECT_EQ(TopCard().scratchers->GetScratchersProgress(), 0);
    Tap("adBtn");
    Wait(6);
    EXPECT_EQ(Store::CurRemainingUseTime.Get(), held);
    EXPECT_EQ(Store::TodayRemainingUseTimes.Get(), leftToday);
    EXPECT_EQ(Sees("adBtn"), held == 0);
    EXPECT_EQ(TopCard().scratchers->isCanScrapeCard, held > 0);
  }
}

TEST_F(ScratchScreen, FiftyCentsBuyTwoCards) {
  Player::Money.Set(49);
  Store::PrizeMoney.Set(30);
  Arrive();
  Store::CurRemainingUseTime.Set(0);
  Enter();
  Tap("costmoneyBtn");
  EXPECT_TRUE(SeesText(" Not enough money"));
  EXPECT_EQ(Store::CurRemainingUseTime.Get(), 0);

  Store::CurMoney.Set(60);
  // The tapped button needs about a second before it takes another tap.
  Wait(1.1);
  Tap("costmoneyBtn");
  EXPECT_EQ(TextOf("counters/moneyText"), "0.1");
  // Spending 50 cents against a won sum of 30 stops at 0 and doesn't go negative. The journal
  // holds the refused attempt as well as the paid one.
  EXPECT_EQ(Store::PrizeMoney.Get(), 0);
  EXPECT_EQ(Journaled("moenyExchangeCard").size(), 2u);
  PlayCard();
  PlayCard();
  EXPECT_TRUE(Sees("costmoneyBtn"));
  EXPECT_EQ(TextOf("todayUseTimesText"), "2/80");
}

TEST_F(ScratchScreen, TheLastVideoOfTheDayStillGivesACard) {
  Arrive();
  Store::CurRemainingUseTime.Set(0);
  // The video takes this last use, and a card can still be played after it. Then the tip replaces
  // the button and the foil is locked.
  Store::TodayRemainingUseTimes.Set(1);
  Enter();
  Tap("adBtn");
  Wait(6);
  PlayCard();
  EXPECT_TRUE(Sees("MaxTimesTip/text"));
  EXPECT_FALSE(Sees("adBtn"));
  EXPECT_FALSE(TopCard().scratchers->isCanScrapeCard);
}

TEST_F(ScratchScreen, ARevealedCardGivesWayOnlyWhenThereIsAUseForTheNext) {
  Player::Money.Set(100);
  Arrive();
  Enter();
  // Kept for its address, which tells later whether the pile has moved on.
  Card& first = TopCard();
  Rig(rewardType::coin, 10, 2);
  Scratch();
  // The last current use goes while the prize is shown, with a second card beneath.
  Store::CurRemainingUseTime.Set(0);
  Continue();
  EXPECT_EQ(&TopCard(), &first) << "the pile waits for uses";
  EXPECT_EQ(CardManager::ins->curCards.size(), 2u);
  ASSERT_TRUE(Sees("costmoneyBtn"));

  Tap("costmoneyBtn");
  Wait(1.5);
  EXPECT_NE(&TopCard(), &first) << "a revealed card is never armed again";
  EXPECT_TRUE(TopCard().scratchers->isCanScrapeCard);
  Rig(rewardType::coin, 10, 2);
  PlayCard();
  // Ten coins from each card: the first one paid once, although it lay on top through the
  // purchase.
  EXPECT_EQ(Player::Coin.Get(), 20);
}

TEST_F(ScratchScreen, AFreshTopCardIsArmedWhereItLies) {
  Arrive();
  Enter();
  Card& top = TopCard();
  // Asking for a card while an untouched one lies on top must not discard it.
  ScratchCardUIManager::ins->freeBtnEvent();
  Wait(1.5);
  EXPECT_EQ(&TopCard(), &top);
  EXPECT_TRUE(top.scratchers->isCanScrapeCard);
}

TEST_F(ScratchScreen, EveryFourthPrizeBringsAnInterstitialAndTheExchangesAlwaysComeBack) {
  Player::Money.Set(100);
  Arrive();
  // One card in the pile and two uses, as after midnight: from here on the uses run out in the middle of a pile.
  Store::CurRemainingUseTime.Set(1);
  Enter();
  Store::CurRemainingUseTime.Set(2);
  Wait(12);
  // The fourth paying card is the fifth card, since the empty one doesn't count. Five cards bring
  // today's uses from 80 to 75, which is when the advert should be up. Two uses to begin with and
  // two purchases at 50 cents cover all five.
  for (const bool pays : {true, true, false, true, true}) {
    EXPECT_THAT(Journaled("cardPrize"), testing::SizeIs(80 - Store::TodayRemainingUseTimes.Get()));
    if (Store::CurRemainingUseTime.Get() == 0) {
      Tap("costmoneyBtn");
      Wait(1);
    }
    Rig(pays ? rewardType::coin : rewardType::empty, pays ? 10 : 0, 2);
    Scratch();
    Wait(0.2);
    EXPECT_EQ(Scene::IsSuspended(Suspension::Advert), Store::TodayRemainingUseTimes.Get() == 75);
    Continue();
  }
  EXPECT_EQ(Player::Coin.Get(), 40);
}

class Tasks : public Activity {
 protected:
  void Open(int points, int cents) {
    // Both balances go in before the launch because the rows and their prices depend on them.
    Store::CurPoint.Set(points);
    Player::Money.Set(cents);
    Arrive();
    Enter();
    Tap("addPoinBtn");
    Wait(1.1);
  }
  void Swap(const std::string& row) {
    Tap(row + "/okBtn");
    Wait(1.1);
  }
};

TEST_F(Tasks, PayThreeTimesADayAtRisingPrices) {
  Open(2000, 0);
  // The prices are 300, 450 and 600 points. The fourth tap finds the row used up for the day and
  // charges nothing.
  for (const int pointsLeft : {1700, 1250, 650, 650}) {
    Swap("task0");
    EXPECT_EQ(Store::CurPoint.Get(), pointsLeft);
  }
  EXPECT_EQ(Player::Money.Get(), 60);
  Tap("task2/okBtn");
  EXPECT_TRUE(SeesText("Insufficient Points"));

  std::vector<bool> successes;
  // Five taps leave four entries, three paid and one refused.
  for (const Json& event : Journaled("pointExchangeMoney")) successes.push_back(event.at("isSuccess"));
  EXPECT_THAT(successes, testing::ElementsAre(true, true, true, false));

  Relaunch();
  EXPECT_FALSE(Store::ins->GetTodayTaskConfig()[0].IsOpen());
}

TEST_F(Tasks, AnExchangeThatTheBalanceCannotHoldWholeIsRefusedAndKeepsThePoints) {
  for (const int room : {0, 1}) {
    SCOPED_TRACE(room);
    Reset();
    // The page opens at the full balance and the money is lowered afterwards, so the row under
    // test is the one shown. With room 0 the reward fills the balance exactly; with 1 it would
    // overflow by a cent and nothing may be exchanged.
    Open(2000, MoneyPref::Max);
    const TaskConfig task = Store::ins->GetTodayTaskConfig()[0];
    const int cents = MoneyPref::Max - task.taskRewardMoney + room;
    Player::Money.Set(cents);
    Tap("task0/okBtn");
    const bool isPaid = room == 0;
    EXPECT_EQ(SeesText("Your cash is full"), !isPaid);
    EXPECT_EQ(Store::CurPoint.Get(), isPaid ? 2000 - task.costPoint : 2000);
    EXPECT_EQ(Player::Money.Get(), isPaid ? MoneyPref::Max : cents);
  }
}

TEST_F(Tasks, EveryRowShowsThePriceThatItCharges) {
  Open(900, 3490);
  EXPECT_EQ(TextOf("task2/pointNumText"), "1100");
  // The first exchange costs 300 points and lifts the money from 3490 to 3510 cents, which moves
  // the third row to a cheaper price. The 600 points left pay it exactly, so an outdated price
  // would be refused.
  Swap("task0");
  EXPECT_EQ(TextOf("task2/pointNumText"), "600");
  EXPECT_EQ(TextOf("task2/MoneyNumText"), "0.5");
  Swap("task2");
  EXPECT_EQ(Store::CurPoint.Get(), 0);
  EXPECT_EQ(Player::Money.Get(), 3560);
}

TEST_F(Tasks, AButtonTappedJustBeforeLeavingWorksOnTheNextVisit) {
  Open(2000, 0);
  Tap("task0/okBtn");
  // The second tap falls while the button is locked and must not pay. Leaving at once tests that
  // the lock doesn't last into the next visit.
  Tap("task0/okBtn");
  EXPECT_EQ(Player::Money.Get(), 20);
  Leave();
  Enter();
  Tap("addPoinBtn");
  Wait(1.1);
  Swap("task0");
  EXPECT_EQ(Player::Money.Get(), 40);
}

}  // namespace

}  // namespace drophop::ScratchCard
