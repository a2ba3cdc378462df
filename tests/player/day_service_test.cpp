/*
 * Starts and quits the game at chosen distances on the device's clock and reads the saved
 * counters, to show when a day is counted and what it resets. Saved values outlast a run, so each
 * Visit goes on from what the last one left. The later tests take the server's time away or
 * replace it with the device's, and check that the day is still counted once.
 */
#include "platform/scene/scene.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"
#include "player/property_manager.h"
#include "powerball/bl_color_ball_game_ui.h"
#include "scratchcard/time_manager.h"
#include "support/game.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

constexpr double Day = 86'400;

class DayService : public Game {
 protected:
  // One short run, some time after the last.
  void Visit(double secondsLater) {
    driver->device.clock.Move(secondsLater);
    Launch();
    Wait(1);
    Quit();
  }
};

TEST_F(DayService, OnlyANewDayResetsTheDailyCounters) {
  Visit(0);
  EXPECT_EQ(Player::LoginDays.Get(), 1);
  EXPECT_EQ(Player::NoAdGetBallCount.Get(), 3);

  Player::TodayUseBallCount.Set(12);
  Player::TodayUsedExchangeBallTimes.Set(2);
  Player::PlanACanUseTimes.Set(0);
  Player::IsTodaySign.Set(true);
  Player::TodaySlotManchineInterstitialCount.Set(4);
  Visit(3600);
  // An hour later it is still the same day, so the counters keep their values and no user type is
  // chosen yet.
  EXPECT_EQ(Player::LoginDays.Get(), 1);
  EXPECT_EQ(Player::TodayUseBallCount.Get(), 12);
  EXPECT_EQ(Player::CurUserType.Get(), "");

  Visit(Day);
  EXPECT_EQ(Player::LoginDays.Get(), 2);
  EXPECT_EQ(Player::TodayUseBallCount.Get(), 0);
  EXPECT_EQ(Player::TodayUsedExchangeBallTimes.Get(), 0);
  // This one counts plays that are left, so a new day fills it up to 3 instead of clearing it.
  EXPECT_EQ(Player::PlanACanUseTimes.Get(), 3);
  EXPECT_FALSE(Player::IsTodaySign.Get());
  // A new day leaves this counter alone, whatever its name suggests.
  EXPECT_EQ(Player::TodaySlotManchineInterstitialCount.Get(), 4);
  EXPECT_EQ(Player::CurUserType.Get(), "TypeA");
}

TEST_F(DayService, ARunPastMidnightCountsItsNewDayOnceAtTheNextStart) {
  Launch();
  Wait(1);
  driver->device.clock.Move(Day);
  PropertyManager::ins->SyncGetServerTimeDay();
  Wait(1);
  Quit();
  EXPECT_EQ(Player::ServerTimeDay.Get(), "2027-01-06");
  EXPECT_EQ(Player::LoginDays.Get(), 1);
  // The saved date is already that of the new day, so a start that just compared it with today
  // would miss the day.
  Visit(60);
  EXPECT_EQ(Player::LoginDays.Get(), 2);
}

TEST_F(DayService, TypeBStays) {
  Player::PlanBTimes.Set(2);
  Visit(0);
  EXPECT_EQ(Player::CurUserType.Get(), "TypeB");
  // The type is settled once: without PlanBTimes a new day would otherwise give TypeA, as it does
  // above.
  Player::PlanBTimes.Set(0);
  Visit(Day);
  EXPECT_EQ(Player::CurUserType.Get(), "TypeB");
}

TEST_F(DayService, AFailingServerIsAskedEveryThreeSecondsByOneSharedRequest) {
  Network& network = driver->device.network;
  // Keeps the working server, to be put back below.
  const Network::LocalServer server = network.localServer;
  int clockRequests = 0;
  network.localServer = [&](const HttpRequest& request) {
    clockRequests += request.url.ends_with("/time");
    return HttpReply{.status = 503};
  };
  Launch();
  Wait(0.5);
  // These ask for the time with requests of their own.
  BlColorBallGameUI::ins->StopAllRoutines();
  ScratchCard::TimeManager::ins->StopAllRoutines();
  // Gives requests already on their way time to finish before the count starts at zero.
  Wait(0.5);
  clockRequests = 0;
  for (int i = 0; i < 20; ++i) PropertyManager::ins->SyncGetServerTimeDay();
  Wait(9);
  // Retries fall 3, 6 and 9 s after the launch. Twenty callers with a request each would make 60.
  EXPECT_EQ(clockRequests, 3);
  EXPECT_EQ(Player::LoginDays.Get(), 0);
  EXPECT_FALSE(PropertyManager::ins->isGetServerTime);

  network.localServer = server;
  Wait(3.5);
  EXPECT_EQ(Player::LoginDays.Get(), 1);
  // The retry at 12 s is the first to be answered.
  EXPECT_EQ(PropertyManager::ins->curTimeMilliseconds, "10:00:12");
}

TEST_F(DayService, InTheMinuteModeAnotherMinuteIsANewDay) {
  Reset(R"({"developer": {"isTestMin": true}})");
  Visit(0);
  Visit(10);
  EXPECT_EQ(Player::LoginDays.Get(), 1);
  // The runs begin about 0, 11 and 72 s after the start time, so just the third falls into another
  // minute.
  Visit(60);
  EXPECT_EQ(Player::LoginDays.Get(), 2);
}

TEST_F(DayService, ADayCountedByTheDeviceIsNotCountedAgainByTheServer) {
  driver->device.network.SetReachable(false);
  driver->Launch([] {
    BuildGameScene();
    auto& overlay = Scene::Current().Root().AddChild("overlay").Add<DebugLogPage>();
    overlay.isUseLocalTime = true;
    // One Text serves as all nine labels, since what they show does not matter here.
    overlay.TypeABText = overlay.HoleText = overlay.Give10ballText = overlay.moneybuyballText =
        overlay.buyBallAngelText = overlay.LoginDayText = overlay.Hole1 = overlay.Hole2 = overlay.Hole3 =
            overlay.object.Add<Text>();
  });
  Wait(0.1);
  EXPECT_TRUE(PropertyManager::ins->isGetServerTime);
  EXPECT_EQ(Player::LoginDays.Get(), 1);
  Quit();

  driver->device.network.SetReachable(true);
  // The server now gives the same date that the device gave, which must not count as a second day.
  Visit(60);
  EXPECT_EQ(Player::LoginDays.Get(), 1);
}

}  // namespace
}  // namespace drophop
