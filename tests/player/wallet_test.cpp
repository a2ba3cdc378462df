/*
 * Gives coins, money and balls to a running game and follows them to the counters, the saved
 * balances and the journal. Small changes are saved at once, while larger ones are first shown as
 * flying icons and saved when these land. The tests therefore look before, during and after a
 * flight, and quit in the middle of one. Money is counted in cents.
 */
#include <climits>
#include <nlohmann/json.hpp>

#include "platform/ui/image.h"
#include "support/returning_player.h"
#include "ui/effects/icon_pool.h"

namespace drophop {
namespace {

using Wallet = ReturningPlayer;

// Seconds after which the flights in these tests have landed.
constexpr double LongestFlight = 3;

TEST_F(Wallet, SmallGainsAreWrittenAtOnceAndLargeOnesWhenTheyLand) {
  Play();
  GameManager& game = *GameManager::ins;
  game.AddCoin(1500, "test");
  game.AddMoney(5, "test");
  game.AddBall(-1, true, "test");
  EXPECT_EQ(TextOf("txtCoin"), "1,500");
  EXPECT_EQ(TextOf("txtMoney"), "0.05");
  EXPECT_EQ(TextOf("txtBall"), "29");
  EXPECT_THAT(Journaled("bigCoin"), testing::IsEmpty());

  // One coin and one cent more than the gains above are enough to send them flying.
  game.AddCoin(1501, "test");
  game.AddMoney(6, "test");
  game.AddBall(11, true, "test");
  Wait(0.75);
  EXPECT_EQ(Player::Coin.Get(), 1500);
  EXPECT_EQ(Player::Ball.Get(), 29);
  Wait(0.5);
  EXPECT_TRUE(SeesText("+$0.06"));
  // The tip with the amount is already on the screen while the balance is still the old one.
  EXPECT_EQ(Player::Money.Get(), 5);
  Wait(0.35);
  EXPECT_TRUE(SeesText("+1501"));
  EXPECT_TRUE(SeesText("+11"));

  Wait(2);
  EXPECT_EQ(TextOf("txtCoin"), "3,001");
  EXPECT_EQ(TextOf("txtMoney"), "0.11");
  EXPECT_EQ(TextOf("txtBall"), "40");
  EXPECT_FALSE(SeesText("+1501"));
  EXPECT_FALSE(game.effctFlyMask->IsEnabled());
  // The journal records the balance from before the gain. The ball that was taken away is not
  // among the times balls were received.
  EXPECT_EQ(Journaled("bigCoin").at(0)["curCoin"], 1500);
  EXPECT_EQ(Journaled("bigMoney").at(0)["curMoney"], 5);
  EXPECT_EQ(Journaled("bigBall").at(0)["todayGetBallTimes"], 1);
}

TEST_F(Wallet, FlightsSideBySideEachPayOnceAndReuseTheirIcons) {
  Play();
  GameManager& game = *GameManager::ins;
  int landings = 0;
  const auto give = [&](int balls) {
    game.AddBall(balls, true, "test", GameManager::FromSlotMachine, [&] { ++landings; });
  };
  // No balls means no icons and no landing call, so the four calls below give three landings.
  give(0);
  give(10);
  EXPECT_EQ(game.effectBallsPool->object.ChildCount(), 10u);
  give(45);
  give(45);
  // Taken while icons are in the air. A landing must add to the balance of that moment, or this
  // loss would be overwritten.
  game.AddBall(-1, false, "test");
  Wait(LongestFlight);
  EXPECT_EQ(Player::Ball.Get(), 30 + 10 + 90 - 1);
  EXPECT_EQ(landings, 3);

  const size_t icons = game.effectBallsPool->object.ChildCount();
  give(45);
  // The icons that have landed are free again, so the pool does not grow.
  EXPECT_EQ(game.effectBallsPool->object.ChildCount(), icons);
}

TEST_F(Wallet, QuittingAtAnyMomentOfAFlightCreditsItOnce) {
  // Covers a quit before the icons move, twice on their way and after they have landed.
  for (const double seconds : {0.0, 0.9, 2.0, LongestFlight}) {
    Reset();
    Play();
    GameManager::ins->AddCoin(10'000, "test");
    GameManager::ins->AddMoney(1666, "test");
    GameManager::ins->AddBall(45, true, "test");
    GameManager::ins->AddBall(3, true, "test");
    Wait(seconds);
    Relaunch();
    // A flight that was credited at the quit and again after the new start would show by now.
    Wait(LongestFlight);
    EXPECT_EQ(Player::Coin.Get(), 10'000) << seconds;
    EXPECT_EQ(Player::Money.Get(), 1666) << seconds;
    EXPECT_EQ(Player::Ball.Get(), 78) << seconds;
  }
}

TEST_F(Wallet, BalancesStopAtTheirLimits) {
  // Adding 1000 to this would overflow an int, so the sum has to be limited before it is stored.
  Player::Coin.Set(INT_MAX - 5);
  Player::Ball.Set(INT_MAX - 5);
  Player::Money.Set(9990);
  Play();
  GameManager::ins->AddCoin(1000, "test");
  GameManager::ins->AddBall(99'999, false, "test");
  GameManager::ins->AddMoney(INT_MAX, "test");
  Wait(LongestFlight);
  EXPECT_EQ(Player::Coin.Get(), INT_MAX);
  EXPECT_EQ(Player::Ball.Get(), INT_MAX);
  EXPECT_EQ(Player::Money.Get(), 9999);
}

TEST_F(Wallet, TheCoinMilestoneNeedsAnExactMultiple) {
  Player::Coin.Set(9990);
  Play();
  Player::Coin1wTime.Set(DateTime(2027, 1, 3));
  Player::CoinTotal_ball_count.Set(7);
  // 9990 + 20 passes 10,000 without stopping on it, so nothing is reported. The next step comes
  // down to exactly 10,000, and even a loss counts then.
  GameManager::ins->AddCoin(20, "test");
  EXPECT_THAT(Journaled("increase_1w_coin"), testing::IsEmpty());
  GameManager::ins->AddCoin(-10, "test");
  const Json event = Journaled("increase_1w_coin").at(0);
  EXPECT_EQ(event["from_last_time"], 2 * 86'400);
  EXPECT_EQ(event["total_ball_count"], 7);
  // The count covers the balls since the last milestone, so reporting it starts it again at 0.
  EXPECT_EQ(Player::CoinTotal_ball_count.Get(), 0);
}

TEST_F(Wallet, TheDollarMilestoneThinsOutAboveEightyDollars) {
  struct Step {
    int balance;
    size_t events;
    int next;
  };
  Play();
  // The events are a running total. The jump to 720 passes several dollars but reports one event.
  // From 8000 on the next mark is 50 away; 8050 and 8200 move the mark without an event, while
  // 8100 and 8300 report one.
  for (const auto [balance, events, next] : {Step{99, 0, 100},
                                             {100, 1, 200},
                                             {720, 2, 800},
                                             {8000, 3, 8050},
                                             {8030, 3, 8050},
                                             {8050, 3, 8100},
                                             {8100, 4, 8200},
                                             {8200, 4, 8300},
                                             {8300, 5, 8400}}) {
    // Set directly to one cent short, so that the cent below arrives exactly at the balance.
    Player::Money.Set(balance - 1);
    GameManager::ins->AddMoney(1, "test");
    EXPECT_EQ(Journaled("increase_1_dollar").size(), events) << balance;
    EXPECT_EQ(Player::NextShowMoneyBigTipsMoney.Get(), next) << balance;
  }
}

}  // namespace
}  // namespace drophop
