/*
 * Runs the game on the test board and checks what the three bottom holes do with a ball: what they
 * pay, when they refuse, how they light and which prize they draw next. Most tests open the board,
 * quiet the holes, then either place a ball above a hole or call BallInSlots directly, and read
 * the result from the stored player values, the field or the journal. Prize tables are swapped in
 * as JSON text so that a draw has a known outcome. Player values live in shared static storage, so
 * a test that loops over full sessions resets it first.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "board/board_fixture.h"
#include "board/game_manager.h"
#include "board/holes/bottom_slots_manager.h"
#include "board/hud/collect_ball_ui.h"

namespace drophop {
namespace {

using enum SlotsType;

class Holes : public Board {
 protected:
  static void DropInto(size_t hole) { BallAt(Hole(hole).object.position + Vec2{0, 0.2f}); }

  // Thirty draws are enough to collect the kinds a table can give; the set drops order and
  // repeats. Each draw replaces the prize of hole 0, so the last one stays there for the next
  // call.
  static std::set<SlotsType> DrawMany() {
    std::set<SlotsType> drawn;
    for (int i = 0; i < 30; ++i) {
      Hole(0).RandomType();
      drawn.insert(Hole(0).GetSlotsProp().type);
    }
    return drawn;
  }
};

TEST_F(Holes, EachPrizeIsShownAndPaid) {
  struct Case {
    SlotsProp prize;
    std::string label;
    std::function<int()> measure;
    int expected;
  };
  const auto coinBlocks = [] { return CountOf(ObstacleType::coin); };
  // The field holds one grey block among 39 places, which fixes the counts: turning grey to coin
  // gives 1, turning the empty places to coin gives 38. Money is counted in cents, so 5 is
  // labelled "0.05".
  const Case cases[] = {
      {{AddCoin, 500}, "500", [] { return Player::Coin.Get(); }, 500},
      {{AddMoney, 5}, "0.05", [] { return Player::Money.Get(); }, 5},
      {{AllEntityToCoin}, "", coinBlocks, 1},
      {{AllEmptyToCoin}, "", coinBlocks, 38},
      {{ReplaceObstacleToMoney, 3}, "", [] { return CountOf(ObstacleType::money); }, 3},
      {{GenerateBoom}, "", [] { return CountOf(ObstacleType::boom); }, 0},
      {{AddBall, 4}, "4", [] { return static_cast<int>(BallsInPlay().size()); }, 4},
  };
  Open();
  CalmHoles();
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.prize.type));
    FillField(ObstacleType::empty);
    Block(1).SetType(ObstacleType::entity);
    Hole(1).SetSlotsProp(c.prize);
    EXPECT_EQ(Hole(1).txtQty->text, c.label);
    DropInto(1);
    Wait(0.6);
    EXPECT_EQ(c.measure(), c.expected);
    // No case carries the label "1", so a label left over from the paid prize would fail here.
    EXPECT_EQ(Hole(1).txtQty->text, "1") << "the next prize has been drawn";
  }
}

TEST_F(Holes, ABallFallsThroughAHoleThatIsCoolingDownOrOutOfView) {
  Open();
  CalmHoles();
  // The direct call has no ball and starts the cool-down. It alone pays, which is why the balance
  // ends at 1, while the count of 2 matches the two balls dropped afterwards.
  Hole(0).BallInSlots(nullptr);
  DropInto(0);
  Wait(0.5);
  EXPECT_EQ(Journaled("function_trigger").back()["trigger_detall"], "Cd_false");

  GameManager::ins->InScratchCardUI();
  DropInto(0);
  Wait(2);
  EXPECT_EQ(Journaled("function_trigger").back()["trigger_detall"], "NotMainGame");
  EXPECT_EQ(Player::Coin.Get(), 1);
  EXPECT_EQ(CollectBallUI::ins->CollectBallCount(), 2);
}

TEST_F(Holes, AJetShowsOneGrowingSumAboveEachHoleInPlaceOfAPile) {
  Open();
  CalmHoles();
  const int coins = Player::Coin.Get();
  BottomSlotsManager::ins->PipelineJetBall(40);
  const Object& overlay = *Hole(0).txtQty->object.Parent();
  size_t most = 0;
  int largest = 0;
  // Fourteen seconds are stepped one frame at a time, because a sum that is shown only briefly
  // would be missed by a single look at the end.
  for (int tick = 0; tick < 60 * 14; ++tick) {
    Wait(1.0 / 60);
    size_t shown = 0;
    for (size_t i = 0; i < overlay.ChildCount(); ++i) {
      const Object& child = overlay.Child(i);
      if (child.name != "bigTip" || !child.IsActive()) continue;
      ++shown;
      const std::string& text = child.Require<Text>().text;
      // Money sums begin with "+$" and must be skipped, since std::stoi throws on text that starts
      // with a dollar sign.
      if (text.starts_with("+") && !text.starts_with("+$")) largest = std::max(largest, std::stoi(text.substr(1)));
    }
    most = std::max(most, shown);
  }
  EXPECT_LE(most, 3u);
  // Some sum stood for more than one ball.
  EXPECT_GT(largest, Hole(0).GetSlotsProp().addQty);
  EXPECT_LE(largest, Player::Coin.Get() - coins);
}

TEST_F(Holes, TheyStayLitUntilAllThreeAre) {
  const auto lit = [] { return std::array{Hole(0).isTriggerSlot, Hole(1).isTriggerSlot, Hole(2).isTriggerSlot}; };
  Open();
  CalmHoles();
  Hole(1).BallInSlots(nullptr);
  EXPECT_FALSE(Hole(1).isTriggerSlot) << "not during a spin";

  SlotMachineManager::ins->isRun = false;
  // Hole 0 comes twice to show that a second ball does not put its light out. The half second
  // between calls lets the cool-down pass.
  for (const size_t hole : {0, 2, 0}) {
    Hole(hole).BallInSlots(nullptr);
    Wait(0.5);
  }
  EXPECT_EQ(lit(), (std::array{true, false, true}));
  Hole(1).BallInSlots(nullptr);
  EXPECT_EQ(lit(), (std::array{false, false, false}));
  // One coin for each of the five BallInSlots calls, including the one made during the spin, which
  // paid without lighting the hole.
  EXPECT_EQ(Player::Coin.Get(), 5);
}

TEST_F(Holes, AGeneratePrizeIsHeldBackWhileItsKindIsAbout) {
  Open();
  CalmHoles();
  FillField(ObstacleType::empty);
  // The huge weight makes the generate prize practically certain whenever it is allowed, so each
  // AddCoin drawn shows that it was held back. A balance of 4,500,000 still allows it, one coin
  // more does not, and neither does a flash coin on the field.
  UsePrizes(R"([{"type": "GenerateLightCoin", "addQty": 0, "probability": 1e30},
                {"type": "AddCoin", "addQty": 1, "probability": 1}])");
  Player::Coin.Set(4'500'000);
  EXPECT_EQ(DrawMany(), (std::set{AddCoin, GenerateLightCoin})) << "it never follows itself";
  EXPECT_EQ(Journaled("ball_holed").back()["specialContent"], "AddCoin");

  Player::Coin.Set(4'500'001);
  EXPECT_EQ(DrawMany(), std::set{AddCoin});
  Player::Coin.Set(0);
  Block(0).SetType(ObstacleType::lightCoin);
  EXPECT_EQ(DrawMany(), std::set{AddCoin});
}

TEST_F(Holes, TheDaysSpecialPrizesComeInOrderAndThenSpareOnes) {
  Open();
  Player::TodaySpecialWaterPipeUseTimes.Set(0);
  UsePrizes(R"([{"type": "Special", "addQty": 0, "probability": 1}])");
  // Both records have probability 0 and are still drawn, because the day's use count picks them by
  // position: 0 gives AddMoney, 1 gives the kind numbered 7. Past the end of the list the count
  // stays at 2.
  BottomSlotsManager::ins->slotsPropSpecialConfig = ReadSpecialPrizeTable(Table::FromText(
      R"({"0": [{"type": "AddMoney", "addQty": 9, "probability": 0}, {"type": 7, "addQty": 0, "probability": 0}]})"));
  for (const SlotsType expected : {AddMoney, InPowerBall}) {
    Hole(0).RandomType();
    EXPECT_EQ(Hole(0).GetSlotsProp().type, expected);
    EXPECT_EQ(Journaled("specialHole").back()["rewardType"], NameOf(expected));
  }
  EXPECT_EQ(DrawMany(), (std::set{AddBall, AddCoin}));
  EXPECT_EQ(Player::TodaySpecialWaterPipeUseTimes.Get(), 2);
}

TEST_F(Holes, ATypeBPlayerSpendsAPlanUseWhileTheBalanceAllows) {
  struct Case {
    int cents, uses;
    bool isPlanned;
  };
  for (const Case& c : {Case{8999, 3, true}, {9000, 3, false}, {100, 0, false}}) {
    Reset();
    Open();
    // The plan is decided while the board opens, so the values are stored between a quit and a
    // second opening.
    Quit();
    Player::CurUserType.Set("TypeB");
    Player::PlanBTimes.Set(2);
    Player::Money.Set(c.cents);
    Player::PlanBCanUseTimes.Set(c.uses);
    Open();
    EXPECT_EQ(BottomSlotsManager::ins->isCanSetPlanB, c.isPlanned) << c.cents;
    // The bool counts as 0 or 1: a planned run takes 3 uses down to 2, the others leave the number
    // alone.
    EXPECT_EQ(Player::PlanBCanUseTimes.Get(), c.uses - c.isPlanned) << c.cents;
  }
}

TEST_F(Holes, TheAngelsRewardsAreSizedByTheBalanceAndTheRow) {
  Open();
  // Both sides of the limits at 4500 and 9000 cents are tried: 4500 still earns three blocks and
  // 4501 two, 9000 still one and 9001 none.
  for (const auto& [cents, blocks] : {std::pair{4500, 3}, {4501, 2}, {9000, 1}, {9001, 0}}) {
    Player::Money.Set(cents);
    EXPECT_EQ(SlotsController::GetPropsCount(ObstacleType::iceMoney), blocks) << cents;
  }
  UsePrizes(R"([{"type": "AddCoin", "addQty": 5, "probability": 1}, {"type": "AddCoin", "addQty": 7, "probability": 1},
                {"type": "AddCoin", "addQty": 9, "probability": 0}])");
  // The record with 9 is larger but has probability 0, so it does not count. A kind that is absent
  // from the row gives a quantity of 0.
  EXPECT_EQ(BottomSlotsManager::ins->GetMaxConfig(AddCoin).addQty, 7);
  EXPECT_EQ(BottomSlotsManager::ins->GetMaxConfig(AddMoney).addQty, 0);
}

TEST_F(Holes, TheDeveloperKeyNeedsItsSetting) {
  for (const bool isAllowed : {false, true}) {
    // The doubled braces are literal braces to fmt, and a bool is written as true or false, so the
    // text stays valid JSON.
    Reset(fmt::format(R"({{"developer": {{"shortcuts": {}}}}})", isAllowed));
    Open();
    driver->PressKey("S");
    EXPECT_EQ(Logged("The largest AddMoney prize"), isAllowed);
  }
}

}  // namespace
}  // namespace drophop
