/*
 * Reads and writes player values without a running game. A PlayerPref with the same key reaches
 * the raw entry past the rules of PlayerDataManager, so the tests can plant bad values and see
 * what is really stored.
 */
#include <set>

#include "player/player_data_manager.h"
#include "support/services_scene.h"

namespace drophop {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::UnorderedElementsAre;
using PlayerStore = ServicesScene;

TEST_F(PlayerStore, MoneyStopsShortOfAHundredDollars) {
  const PlayerPref<int> stored{"Money"};
  PlayerDataManager::Money.Set(10'000);
  EXPECT_EQ(stored.Get(), 9999);
  stored.Set(12'000);
  // The limit also holds for reading, but a read does not correct the stored entry.
  EXPECT_EQ(PlayerDataManager::Money.Get(), 9999);
  EXPECT_EQ(stored.Get(), 12'000);
  // Add starts from the limited 9999, not from the stored 12,000, and has no lower limit, so the
  // result is -50.
  EXPECT_EQ(PlayerDataManager::Money.Add(-10'049), -50);
}

TEST_F(PlayerStore, DrawnValuesAreInRangeAndStayFixed) {
  for (int install = 0; install < 200; ++install) {
    // Clearing the store makes each round a new install, which draws its values at the first read.
    device.prefs.Clear(PrefSpace::Player);
    const auto ticket = PlayerDataManager::BlColorBallWinNum.Get();
    const auto order = PlayerDataManager::TurnplateBigPrizeOrder.Get();
    const int limit = PlayerDataManager::LimitMoney.Get();
    EXPECT_THAT(ticket, Each(AllOf(Ge(1), Le(69))));
    // The first five numbers must differ from each other; the last is drawn from its own range and
    // may repeat one.
    EXPECT_EQ(std::set(ticket.begin(), ticket.end() - 1).size(), 5u);
    EXPECT_LE(ticket.back(), 26);
    EXPECT_THAT(order, UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(limit, AllOf(Ge(9850), Le(9949)));

    EXPECT_EQ(PlayerDataManager::BlColorBallWinNum.Get(), ticket);
    EXPECT_EQ(PlayerDataManager::TurnplateBigPrizeOrder.Get(), order);
    EXPECT_EQ(PlayerDataManager::LimitMoney.Get(), limit);
  }
}

TEST_F(PlayerStore, AnUnreadableEntryReadsAsIfAbsent) {
  const PlayerPref<std::string> ticket{"BlColorBall_WinNum"}, order{"TurnplateBigPrizeOrder"},
      brackets{"ProcessTrack_CanDotMoney"}, date{"Coin1wTime"};
  // The texts are empty, cut off, of the wrong type, out of range or wrong in a single element or
  // key.
  for (const char* text : {"", "[1,2", "{}", "[1,2,300]", R"([1,2,3,4,5,"6"])", R"({"low~5":true})", R"({"0~5":1})"}) {
    SCOPED_TRACE(text);
    log.clear();
    for (const auto* entry : {&ticket, &order, &brackets, &date}) entry->Set(text);

    const Json drawn = PlayerDataManager::BlColorBallWinNum.Get();
    // The read that finds a bad entry also stores the new draw, so later reads agree with it.
    EXPECT_EQ(ticket.Get(), drawn.dump());
    EXPECT_THAT(PlayerDataManager::TurnplateBigPrizeOrder.Get(), UnorderedElementsAre(0, 1, 2));
    // Twenty brackets of 5 reach from 0 to 100, and one more is open at the top.
    EXPECT_EQ(PlayerDataManager::ProcessTrack_CanDotMoney.Get().size(), 21u);
    EXPECT_TRUE(brackets.Get().starts_with(R"({"0~5":true,"5~10":true,)"));
    EXPECT_TRUE(brackets.Get().ends_with(R"("95~100":true,"100~∞":true})"));
    EXPECT_EQ(PlayerDataManager::Coin1wTime.Get(), DateTime(2027, 1, 5));
    EXPECT_THAT(log, HasSubstr("Coin1wTime"));
  }
}

TEST_F(PlayerStore, TheOpenCountBelongsToItsDay) {
  PlayerDataManager::SameDayOpenTimes.Set(2);
  EXPECT_EQ(PlayerPref<int>("SameDayOpenTimes_2027-01-05").Get(), 2);
  device.clock.Move(86'400);
  // The date is part of the key, so a new day starts with an absent entry and needs no reset.
  EXPECT_EQ(PlayerDataManager::SameDayOpenTimes.Get(), 0);
}

}  // namespace
}  // namespace drophop
