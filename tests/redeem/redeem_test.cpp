/*
 * Tests the redeem page and its prize wheel, mostly by tapping named buttons in a running game and
 * comparing the screen with the stored Player values. Open and Follow bring a test to the page,
 * while Held and WithPrize work out which balances a spin must leave. Stored counts and balances
 * that decide an outcome are set before the tap that depends on them. One test skips the page and
 * draws from the odds directly, and the last needs no game and only builds odds from faulty
 * tables.
 */
#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "redeem/turnplate/turnplate_manager.h"
#include "support/returning_player.h"

namespace drophop::Turnplate {
namespace {

using enum TurnplateRewardType;
using testing::HasSubstr;

class Redeem : public ReturningPlayer {
 protected:
  void Follow(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      Tap(button);
      Wait(0.7);
    }
  }

  void Open() {
    Play();
    Follow({"btnRedeem"});
  }

  // Deletes one character at a time until the field shows text starting with "name@", which stands
  // for an empty field here. Typed text that itself starts that way would end the loop early and
  // stay in front of the new text.
  void Retype(std::string_view field, std::string text) {
    Tap(field);
    driver->PressKey("End");
    while (!TextOf(field).starts_with("name@")) driver->PressKey("Backspace");
    driver->Type(std::move(text));
  }

  // Coins, cents and balls, in the order of the prize kinds.
  using Balances = std::array<int, 3>;
  static Balances Held() { return {Player::Coin.Get(), Player::Money.Get(), Player::Ball.Get()}; }
  // Needs a decided prize, since value() throws on an empty prizeContent. The prize kind serves as
  // the index, so its numbers must match the order of Balances; Star pays nothing and must not
  // reach the indexing.
  static Balances WithPrize(Balances balances) {
    const TurnplateRewardConfig& prize = TurnplateManager::ins->prizeContent.value();
    if (prize.type != Star) balances[static_cast<size_t>(prize.type)] += prize.addQty;
    return balances;
  }

  // Each call builds the odds anew from the table, so progress from one draw to the next rests on
  // stored values such as TurnplateBigPrizeIndex.
  static TurnplateRewardConfig Draw(bool isBig) {
    const auto [slots, index] =
        TurnplateOdds(Table::Load("json/TurnplateRewardConfig")).GetCurTurnplateRewardConfig(isBig);
    return slots[index];
  }
};

TEST_F(Redeem, OpensFromEachEntranceAndSaysWhatIsMissing) {
  // One coin short of 5,000,000 and one cent short of 100.00, which gives the 1 and the 0.01 in
  // the messages below.
  Player::Coin.Set(4'999'999);
  Player::Money.Set(9999);
  Play();
  for (const char* entrance : {"btnRedeem", "displayCurrency/btnCoin", "displayCurrency/btnMoney"}) {
    Follow({entrance, "redeemUI/btnClose"});
    EXPECT_EQ(GameManager::ins->currentGameViewType, GameViewType::MainGame);
  }
  Follow({"btnMore", "moreUI/btnRedeem", "redeemUI/btnCoin"});
  EXPECT_TRUE(SeesText("You still need at least 1 tokens"));
  Follow({"redeemUI/btnMoney"});
  EXPECT_TRUE(SeesText("You need 0.01 more coins"));

  Follow({"redeemUI/btnPowerBall", "btnRemeed"});
  EXPECT_TRUE(Journaled("redeem").empty());
  Player::BlColorBallProgress.Set(6);
  Follow({"btnRemeed"});
  EXPECT_EQ(Journaled("redeem").at(0)["redeem_type"], "PowerBall");
}

TEST_F(Redeem, TheFormRefusesBadAddressesAndTakesTheCoinsOnce) {
  // Enough for two payments of 5,000,000, so paying twice would show as 2,250,000 left instead of
  // 7,250,000.
  Player::Coin.Set(12'250'000);
  Open();
  Follow({"redeemUI/btnCoin"});
  for (const std::string& bad :
       {std::string("a@b"), std::string("a+b@c.de"), std::string("名@例.cn"), std::string(90'000, 'a')}) {
    Retype("if_email", bad);
    Follow({"btn_submit"});
    EXPECT_EQ(TextOf("tips/text"), "The email is entered incorrectly");
  }
  Retype("if_email", " secret.one@mail.example.org ");
  Follow({"btn_submit"});
  EXPECT_EQ(TextOf("tips/text"), "The paypal is entered incorrectly");

  Retype("if_paypal", "secret");
  // The position is looked up once, because the button goes away with the form while the loop
  // keeps tapping the same spot to provoke a second payment.
  const Vec2 submit = driver->Locate("btn_submit").at;
  while (Sees("if_email") || !Player::Applied_Coin.Get()) driver->Tap(submit);
  Wait(4);
  EXPECT_EQ(Player::Coin.Get(), 7'250'000);
  EXPECT_EQ(TextOf("redeemUI/txtCoin"), "In Progress");
  EXPECT_FALSE(Logged("secret"));
  Follow({"redeemUI/btnCoin", "redeemUI_Congratulations/btn_ok"});
}

TEST_F(Redeem, ADayHasTenSpinsEachOfWhichPaysTheSlotUnderThePointer) {
  Open();
  const TurnplateManager& wheel = *TurnplateManager::ins;
  for (int spin = 1; spin <= 10; ++spin) {
    const Balances before = Held();
    Tap(spin == 1 ? "btnEnter" : "btnContinue");
    ASSERT_TRUE(WaitUntil([&] { return Player::TodayTurnplateUseTimes.Get() == spin && Sees("btnContinue"); }, 20));
    Wait(1);
    EXPECT_EQ(Held(), WithPrize(before));
    EXPECT_EQ(wheel.prizeContent->size == TurnplateRewardSize::Big, spin == 3 || spin == 10);
    // The pointer sits at the top of the wheel, so the highest slot must be centred and carry the
    // picture of the prize that was paid.
    const TurnplateReward& topmost = std::ranges::max(
        wheel.turnplateRewardList, {}, [](const auto& slot) { return slot.image->object.WorldPosition().y; });
    EXPECT_NEAR(topmost.image->object.WorldPosition().x, 0, 0.5);
    EXPECT_EQ(topmost.image->sprite, wheel.rewardSprites[static_cast<size_t>(wheel.prizeContent->type)]);
  }
  EXPECT_EQ(Player::RvCompleteTimes.Get(), 9);
  EXPECT_EQ(TextOf("btnContinue"), "OK");
  Follow({"btnContinue"});
  Wait(1);
  Follow({"btnEnter"});
  EXPECT_TRUE(SeesText("No spins left"));
  Follow({"redeemUI/btnClose"});
}

TEST_F(Redeem, ThePageCanBeLeftHoweverTheAdvertsBehave) {
  Play();
  // With one spin already used, the next depends on an advert. None of the three modes may use up
  // a spin, so the number stays 1.
  Player::TodayTurnplateUseTimes.Set(1);
  for (const AdvertMode mode : {AdvertMode::Empty, AdvertMode::Fail, AdvertMode::Skip}) {
    driver->device.advertMode = mode;
    Wait(3);
    Follow({"btnRedeem", "btnEnter"});
    Wait(5);
    Follow({"redeemUI/btnClose"});
    EXPECT_EQ(Player::TodayTurnplateUseTimes.Get(), 1);
  }
}

TEST_F(Redeem, ADecidedPrizeIsPaidOnceWhenThePageClosesOrTheGameQuits) {
  for (const double seconds : {1.0, 3.0, 6.0}) {
    for (const bool quits : {false, true}) {
      Reset();
      Player::CumulativeUseTurnplateTimes.Set(2);
      Open();
      const Balances before = Held();
      Tap("btnEnter");
      Wait(seconds);
      // The prize is known only after the tap, but it is added to balances read before the tap,
      // because by now it may already have been paid.
      const Balances expected = WithPrize(before);
      if (!quits) {
        UIManager::ins->CloseAllDialogUI();
        Wait(3);
        EXPECT_EQ(Held(), expected);
        Follow({"displayCurrency/btnCoin", "redeemUI/btnMoney", "redeemUI/btnClose"});
      }
      Quit();
      EXPECT_EQ(Held(), expected);
    }
  }
}

TEST_F(Redeem, BigPrizesFollowTheStoredOrderWithinTheCaps) {
  PlayerPref<std::string>("TurnplateBigPrizeOrder").Set("[2,0,1]");
  TextPref("CurMoneyStageBigRewardConfig").Set(R"({"9999":[true,true,false]})");
  TextPref("TurnplateMoneyStageConfig").Set("[oops");
  for (const TurnplateRewardType expected : {AddBall, AddCoin, AddMoney}) EXPECT_EQ(Draw(true).type, expected);
  EXPECT_EQ(Draw(true).size, TurnplateRewardSize::Small);

  Player::Money.Set(9501);
  Player::Coin.Set(4'800'001);
  // Index 1 of the stored order [2,0,1] is kind 0, coins, and index 2 is kind 1, money; with these
  // balances both are passed over. Index 3 wraps round to kind 2, so a ball comes out and the
  // index ends at 4.
  Player::TurnplateBigPrizeIndex.Set(1);
  EXPECT_EQ(Draw(true).type, AddBall);
  EXPECT_EQ(Player::TurnplateBigPrizeIndex.Get(), 4);
  EXPECT_EQ(Draw(true).size, TurnplateRewardSize::Small);

  Player::Money.Set(100);
  for (int i = 0; i < 40; ++i) EXPECT_THAT(Draw(false).type, testing::AnyOf(AddBall, Star));
  EXPECT_EQ(Player::TurnplateMaxUseMoney.Get(), 9999);
}

TEST(WheelTable, AStageThatCannotFillTheWheelIsRefused) {
  const auto entry = [](const char* type, const char* size) {
    return Json{{"type", type}, {"addQty", 1}, {"size", size}};
  };
  const Json good{entry("AddCoin", "Big"),      entry("AddMoney", "Big"),     entry("AddBall", "Big"),
                  entry("AddCoin", "OutRange"), entry("AddCoin", "OutRange"), entry("Star", "Small")};
  const auto with = [&](size_t place, const Json& replacement) {
    Json stage = good;
    stage[place] = replacement;
    return Json{{"100", stage}};
  };
  // The good stage has five entries that are not Small; replacing entry 3 leaves four. The last
  // case relies on Json keeping its keys in the order written, since a sorted object would put 100
  // before 200 and hide the fault.
  for (const auto& [table, fault] : {std::pair{with(3, entry("Star", "Small")), "exactly five"},
                                     {with(1, entry("AddMoney", "OutRange")), "Big entry of type AddMoney"},
                                     {with(5, entry("AddCoin", "Small")), "AddBall or Star"},
                                     {Json{{"200", good}, {"100", good}}, "ascending"}}) {
    EXPECT_THAT([&table = table] { TurnplateOdds(Table::FromText(table.dump())); },
                testing::ThrowsMessage<FatalError>(testing::AllOf(HasSubstr("100"), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace drophop::Turnplate
