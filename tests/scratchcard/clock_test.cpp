/*
 * Checks how the activity follows the calendar: three-day periods, the restock at midnight, the
 * lock-out that opens a new period and the settlement of leftover points. Tests that need a
 * boundary move the device clock to a few seconds before or after it, then let the running game
 * notice. They compare the texts on the screen with the values in the Store, since the two have to
 * change together. The Period test needs no game and works on dates alone.
 */
#include "activity.h"
#include "scratchcard/period.h"
#include "scratchcard/scratch_card_ball_barrage_ui.h"

namespace drophop::ScratchCard {
namespace {

using ActivityClock = Activity;

TEST(Period, RollsByWholePeriodsAndCountsDown) {
  // The end is exclusive: one second past midnight on the 28th already belongs to the period that
  // starts that day, and its text ends on the 30th. The third call crosses 2214 days, which is 738
  // whole periods.
  const Period first{{2020, 11, 25}, {2020, 11, 28}};
  EXPECT_EQ(first.RolledTo({2020, 11, 28, 0, 0, 1}).DatesText(), "11/28/2020-11/30/2020");
  EXPECT_EQ(first.RolledTo({2020, 12, 1, 0, 3}).DatesText(), "12/01/2020-12/03/2020");
  EXPECT_EQ(first.RolledTo({2026, 12, 18, 10}).DatesText(), "12/18/2026-12/20/2026");

  // The remaining time is cut down to one whole unit: 45 minutes and 10 seconds read as 45min. The
  // first two rows sit on either side of the five-minute lock, and the day index counts from 1.
  struct Case {
    DateTime time;
    std::string text;
    int day;
    bool isLocked;
  };
  for (const auto& [time, text, day, isLocked] : {Case{{2020, 11, 25, 0, 4, 59}, "End in: 71h", 1, true},
                                                  {{2020, 11, 25, 0, 5}, "End in: 71h", 1, false},
                                                  {{2020, 11, 26, 10}, "End in: 38h", 2, false},
                                                  {{2020, 11, 27, 23, 14, 50}, "End in: 45min", 3, false},
                                                  {{2020, 11, 27, 23, 59, 20}, "End in: 40s", 3, false}}) {
    EXPECT_EQ(first.RemainingTextAt(time), text);
    EXPECT_EQ(first.DayIndexAt(time), day) << text;
    EXPECT_EQ(first.IsLockedAt(time), isLocked) << text;
  }
}

TEST_F(ActivityClock, MidnightRestocksTheOpenScreen) {
  Arrive();
  Store::CurRemainingUseTime.Set(0);
  Store::TodayRemainingUseTimes.Set(0);
  Store::CurPeriodUseCardTimes.Set(80);
  Store::ins->GetTodayTaskConfig()[0].todayTaskCompleteTimes = 3;
  // The short waits so far leave the clock several seconds before midnight, so the screen opens
  // with the day's uses still spent and the next wait crosses midnight in front of it.
  BeAway(ToMidnight - 10);
  Enter();
  EXPECT_TRUE(Sees("MaxTimesTip/text"));
  EXPECT_FALSE(Sees("adBtn"));

  Wait(10);
  EXPECT_FALSE(Sees("MaxTimesTip/text"));
  EXPECT_EQ(TextOf("freeBtnText"), "FREE(2/2)");
  EXPECT_EQ(Store::TodayTaskConfig.Get()[0].todayTaskCompleteTimes, 0);
  // A new day clears the daily counts but not the count of the period, which midnight finds in its
  // first day.
  EXPECT_EQ(Store::CurPeriodUseCardTimes.Get(), 80);
  PlayCard();
  EXPECT_EQ(TextOf("todayUseTimesText"), "1/80");
}

TEST_F(ActivityClock, APeriodEndsInALockOutAndThenASettlement) {
  Store::CurPoint.Set(450);
  Arrive();
  Enter();
  EXPECT_FALSE(Sees("collectBtn")) << "the first visit never settles";
  Rig(rewardType::coin, 30);
  Scratch(0, 1);
  // This lands a few seconds into the next period, inside its five-minute lock. The period's count
  // starts again from zero while the count over all periods keeps the card just started.
  BeAway(ToPeriodEnd);
  EXPECT_EQ(Store::CurPeriodUseCardTimes.Get(), 0);
  EXPECT_EQ(Store::AllPeriodCumulativeUseCardTimes.Get(), 1);
  Tap("ForcibleOutPanel/okBtn");
  Wait(1.1);
  Enter();
  EXPECT_EQ(GameManager::ins->currentGameViewType, GameViewType::MainGame);

  // Five more minutes end the lock, so the same button now leads to the settlement of the 450
  // points. They become 450 coins and 2 cents; the other 30 coins come from the rigged card.
  BeAway(300);
  Enter();
  EXPECT_EQ(TextOf("ForcibleSettlementPanel/moneyText"), "0.02");
  Tap("collectBtn");
  Wait(3);
  EXPECT_EQ(TextOf("activityTimeText"), "01/08/2027-01/10/2027");
  // The half-scratched card pays the use that it spent, besides the settlement.
  EXPECT_EQ(std::tuple(Player::Coin.Get(), Player::Money.Get(), Store::CurPoint.Get()), std::tuple(480, 2, 0));
  // It has left no button locked.
  Leave();
  Enter();
  EXPECT_FALSE(Sees("collectBtn"));
  // Four taps on the entrance make three visits, because the one refused during the lock is not
  // counted.
  EXPECT_EQ(Store::EnterScratchCardTimes.Get(), 3);
}

TEST_F(ActivityClock, ASettlementSurvivesAQuitWhileItsIconsFly) {
  Arrive();
  // A first visit settles nothing, so one has to be over before the points are set.
  Enter();
  Leave();
  Store::CurPoint.Set(200);
  BeAway(7 * Day);
  Enter();
  // The relaunch follows the tap at once, so the balances below can't depend on the flight having
  // ended.
  Tap("collectBtn");
  Relaunch();
  Wait(4);
  EXPECT_EQ(std::tuple(Player::Coin.Get(), Player::Money.Get(), Store::CurPoint.Get()), std::tuple(200, 1, 0));
}

TEST_F(ActivityClock, ACountThatRanAheadOfTheServerResetsNothing) {
  Arrive();
  Enter();
  BeAway(ToPeriodEnd - 10);
  Store::CurPeriodUseCardTimes.Set(5);
  Store::TodayRemainingUseTimes.Set(7);
  // About seven seconds of the period were left, and stepping back makes them 67. A countdown that
  // kept its old pace would run out during the next wait and wipe the 5 and the 7; the lock-out
  // may come only after the further 45 seconds.
  driver->device.clock.Move(-60);
  Wait(30);
  EXPECT_EQ(TextOf("activityTimeText"), "01/05/2027-01/07/2027");
  EXPECT_EQ(Store::CurPeriodUseCardTimes.Get(), 5);
  EXPECT_EQ(Store::TodayRemainingUseTimes.Get(), 7);
  EXPECT_TRUE(Store::IsSettlementReward.Get());
  Wait(45);
  EXPECT_TRUE(Sees("ForcibleOutPanel/okBtn"));
}

TEST_F(ActivityClock, TheEntranceWaitsForTheServer) {
  driver->device.network.SetReachable(false);
  Arrive();
  EXPECT_FALSE(Sees("enterBtn"));
  driver->device.network.SetReachable(true);
  Wait(3.2);
  EXPECT_TRUE(Sees("enterBtn"));
}

TEST_F(ActivityClock, UnreadableEntriesReadAsTheirDefaults) {
  // The three values fail at different depths: text that is no JSON, a list of the wrong type, and
  // a list of strings that are no dates.
  for (const char* junk : {"?", "[1]", R"(["noon"])"}) {
    Reset();
    for (const char* key : {"LastOnlineDate", "CurPeriodEndSeverTime", "MaxConfig", "TodayTaskConfig", "timeList",
                            "barrageList", "nextRefreshTimeLis"}) {
      TextPref(key).Set(junk);
    }
    Store::CurPeriodStartServerTime.Set({2027, 1, 5});
    Arrive();
    Enter();
    Wait(1);
    EXPECT_EQ(TextOf("activityTimeText"), "01/05/2027-01/07/2027");
    EXPECT_TRUE(Store::MaxConfig.Get());
    EXPECT_GT(Store::TodayTaskConfig.Get()[2].costPoint, 0);
    EXPECT_TRUE(SeesText("cashed out $20 at "));
  }
}

TEST_F(ActivityClock, TheTickersGapsFollowTheDayOfThePeriod) {
  Arrive();
  Enter();
  struct Case {
    int dayIndex;
    double shortest, longest;
  };
  // Index 9 lies beyond a three-day period and takes the gaps of day 3.
  for (const auto& [dayIndex, shortest, longest] : {Case{0, 25, 45}, {2, 15, 35}, {3, 3, 15}, {9, 3, 15}}) {
    Store::ins->CurDayIndex = dayIndex;
    // A date years ahead of the fixture's clock makes a refresh due.
    ScratchCardBallBarrageUI::ins->JudgeIsArriveRefreshTime({2030, 1, 1});
    const auto times = JsonPref("timeList").Get<std::vector<std::string>>().value();
    ASSERT_EQ(times.size(), 15u);
    for (size_t i = 1; i < times.size(); ++i) {
      // The times run from newest to oldest, so each gap is positive. For index 0 the check is 35
      // minutes give or take 10, plus about a second of slack.
      const double gap = (*DateTime::Parse(times[i - 1]) - *DateTime::Parse(times[i])).TotalMinutes();
      EXPECT_NEAR(gap, (shortest + longest) / 2, (longest - shortest) / 2 + 0.02) << dayIndex;
    }
    EXPECT_EQ(JsonPref("nextRefreshTimeLis").Get<Json>()->size(), 15u);
  }
}

}  // namespace

}  // namespace drophop::ScratchCard
