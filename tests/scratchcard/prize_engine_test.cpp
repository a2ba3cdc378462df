/*
 * Draws thousands of cards straight from the data manager and checks the odds, the guarantees, the
 * caps and the damping near a goal. Draw pairs the decision whether a card pays with the choice of
 * its reward, and Shares repeats it to measure how often a kind comes up. Both work on state kept
 * in the Store, so a test sets balances and sums first and draws afterwards.
 */
#include <map>
#include <set>

#include "activity.h"

namespace drophop::ScratchCard {
namespace {

class PrizeEngine : public Activity {
 protected:
  static constexpr int Many = 4000;

  static const Reward& Draw() {
    // The decision comes first, and the reward chosen after it has to agree.
    const bool pays = Store::ins->IsGetPrize();
    const Reward& reward = Store::ins->GetReward();
    EXPECT_EQ(reward.Pays(), pays);
    return reward;
  }
  // The share of each kind among cards that no guarantee touches.
  static std::map<rewardType, double> Shares() {
    std::map<rewardType, double> shares;
    for (int card = 0; card < Many; ++card) {
      // Clearing the flag before each draw stops a run of empty cards from forcing a prize and
      // bending the shares.
      Store::IsForciblePrize.Set(false);
      shares[Draw().type] += 1.0 / Many;
    }
    return shares;
  }
};

TEST_F(PrizeEngine, StreaksEarnTheirGuarantees) {
  Play();
  int empties = 0, smalls = 0, notBigs = 0, kept[3] = {};
  bool isMiddleOwed = false;
  for (int card = 0; card < Many; ++card) {
    const Reward reward = Draw();
    // The counters describe the cards before this one. Three empties force a prize; six cards
    // without a big one make the next prize big, which comes before the debt of a middle one.
    if (empties == 3) {
      ASSERT_TRUE(reward.Pays());
      ++kept[0];
    }
    if (reward.Pays() && notBigs >= 6) {
      ASSERT_EQ(reward.level, rewardLevel::big);
      ++kept[1];
    } else if (reward.Pays() && std::exchange(isMiddleOwed, false)) {
      ASSERT_NE(reward.level, rewardLevel::small);
      ++kept[2];
    }
    empties = reward.Pays() ? 0 : empties + 1;
    smalls = reward.Pays() && reward.level == rewardLevel::small ? smalls + 1 : 0;
    notBigs = reward.Pays() && reward.level == rewardLevel::big ? 0 : notBigs + 1;
    // The debt outlives the streak: after small, small, empty, the count is back at 0, yet the
    // next prize still may not be small.
    isMiddleOwed |= smalls == 2;
  }
  // Without enough cases of each guarantee the assertions above would prove nothing.
  EXPECT_THAT(kept, testing::Each(testing::Gt(5)));
}

TEST_F(PrizeEngine, ACardShowsItsPrizeSoManyTimesAndNoOtherPair) {
  Play();
  for (int card = 0; card < 300; ++card) {
    const Reward& prize = Draw();
    const std::vector<Reward> symbols = Store::ins->GetPropList(prize);
    std::multiset<int> icons;
    for (const Reward& symbol : symbols) icons.insert(symbol.icon);
    ASSERT_EQ(symbols.size(), 8u);
    if (prize.Pays()) {
      // Erasing by value removes all copies and returns their number, so what remains should be
      // single icons.
      ASSERT_EQ(static_cast<int>(icons.erase(prize.icon)), prize.prizeCount);
    }
    for (const int icon : icons) ASSERT_EQ(icons.count(icon), 1u);
  }
}

TEST_F(PrizeEngine, ACapKeepsItsKindOutOfAllButGuaranteedDraws) {
  Play();
  Draw();
  const LimitConfig limit = Store::MaxConfig.Get().value();
  Store::PrizeCoin.Set(limit.coin - 1);
  // Thousands of draws at one coin below the cap still yield coins, so drawing alone adds nothing
  // to the sum.
  EXPECT_GT(Shares()[rewardType::coin], 0.2);
  Store::PrizeCoin.Set(limit.coin);
  Store::PrizeMoney.Set(limit.money);
  EXPECT_THAT(Shares(), testing::ElementsAre(testing::Key(rewardType::point), testing::Key(rewardType::empty)));

  std::set<rewardType> guaranteed;
  for (int card = 0; card < 50; ++card) {
    Store::IsForciblePrize.Set(true);
    guaranteed.insert(Draw().type);
  }
  EXPECT_THAT(guaranteed, testing::ElementsAre(rewardType::coin, rewardType::money, rewardType::point));

  // With all three kinds at their caps even a forced draw comes up empty, and the guarantee stays
  // owed.
  Store::PrizePoint.Set(limit.point);
  Store::IsForciblePrize.Set(true);
  EXPECT_FALSE(Draw().Pays());
  EXPECT_TRUE(Store::IsForciblePrize.Get());
}

TEST_F(PrizeEngine, PrizesThinOutAsTheBalancesNearTheirGoals) {
  Play();
  constexpr double UndampedShare = 0.25;
  for (const auto& [coins, kept] :
       {std::pair{3'499'999, 1.0}, {3'500'000, 0.5}, {4'000'000, 0.3}, {4'300'000, 0.1}, {4'500'000, 0.0}}) {
    Player::Coin.Set(coins);
    // Half of the 0.25 share is about 500 of 4000 cards. The tolerance covers chance, but a share
    // of zero must be exact.
    EXPECT_NEAR(Shares()[rewardType::coin] / UndampedShare, kept, kept > 0 ? 0.07 : 0) << coins;
  }
  Player::Money.Set(9949);
  EXPECT_GT(Shares()[rewardType::money], 0);
  Player::Money.Set(9950);
  EXPECT_EQ(Shares()[rewardType::money], 0);
}

TEST_F(PrizeEngine, TheLimitRowLastsUntilALaunchFindsItOutgrown) {
  Play();
  Draw();
  const int rowCents = Store::MaxConfigMoney.Get();
  // A balance equal to the row's money keeps the row and the sum of 77; one cent more makes the
  // relaunch clear the sum and the next draw take another row.
  for (const auto& [cents, sum] : {std::pair{rowCents, 77}, {rowCents + 1, 0}}) {
    Player::Money.Set(cents);
    Store::PrizePoint.Set(77);
    Relaunch();
    EXPECT_EQ(Store::PrizePoint.Get(), sum);
    Draw();
    EXPECT_EQ(Store::MaxConfig.Get()->money == rowCents, sum > 0);
  }
}

}  // namespace

}  // namespace drophop::ScratchCard
