// A run that ends without a word, as a crash, a power cut or a kill would end it, and the launch after it.

#include "redeem/turnplate/turnplate_manager.h"
#include "support/returning_player.h"

namespace drophop {
namespace {

class Kill : public ReturningPlayer {
 protected:
  // How a run ends, and how long after the tap.
  struct Ending {
    bool isKilled;
    double after;
  };
  static constexpr Ending Endings[] = {{true, 0.5}, {true, 3}, {false, 0.5}, {false, 3}};

  void EndAndRelaunch(const Ending& ending) {
    Wait(ending.after);
    ending.isKilled ? driver->Kill() : Quit();
    Launch();
    Wait(4);
  }

  // Coins, cents and balls.
  using Balances = std::array<int, 3>;
  static Balances Held() { return {Player::Coin.Get(), Player::Money.Get(), Player::Ball.Get()}; }
};

TEST_F(Kill, TheWelcomeGiftIsPaidOnceWhenAndHoweverTheRunEnds) {
  for (const Ending& ending : Endings) {
    SCOPED_TRACE(testing::Message() << (ending.isKilled ? "killed " : "quit ") << ending.after);
    Reset();
    Launch();
    Wait(4);
    Tap("welcomeUI/btnClose");
    EndAndRelaunch(ending);
    EXPECT_EQ(Player::Money.Get(), 1666);
    EXPECT_FALSE(Sees("welcomeUI/btnClose"));
    Quit();
    Launch();
    Wait(1);
    EXPECT_EQ(Player::Money.Get(), 1666);
  }
}

TEST_F(Kill, AWheelSpinPaysItsPrizeOnceWhenAndHoweverTheRunEnds) {
  using Turnplate::TurnplateManager;
  for (const double after : {1.0, 5.0, 12.0}) {
    SCOPED_TRACE(after);
    Reset();
    Play();
    Wait(1);
    Tap("btnRedeem");
    Wait(1);
    Balances expected = Held();
    Tap("btnEnter");
    Wait(0.7);
    const auto prize = TurnplateManager::ins->prizeContent.value();
    if (prize.type != Turnplate::TurnplateRewardType::Star) expected[static_cast<size_t>(prize.type)] += prize.addQty;
    EndAndRelaunch({.isKilled = true, .after = after});
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(Player::TodayTurnplateUseTimes.Get(), 1);
    Quit();
    Launch();
    EXPECT_EQ(Held(), expected);
  }
}

}  // namespace
}  // namespace drophop
