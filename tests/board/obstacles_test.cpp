/*
 * Covers the blocks on the field: what a hit pays, how a block wears and glows, what a bomb
 * reaches, how cleared places are refilled, and which tables are refused. Most tests start from
 * OpenBare, then lay out blocks by place number and call the field or a block directly, so that
 * chance has no part in the result. UseRefills and UseBuild replace the tables the field reads,
 * and must come before the call that uses them. The last test needs no board: it hands faulty text
 * to the table readers and looks for the fault in the message.
 */
#include <nlohmann/json.hpp>

#include "board/board_fixture.h"
#include "board/game_manager.h"
#include "board/powerups/btn_ad_controller.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "ui/effects/eff_node.h"
#include "ui/effects/elements.h"

namespace drophop {
namespace {

using enum ObstacleType;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int Places = 39;
// In the middle of the field, and two of its neighbours.
constexpr size_t Middle = 22, Left = 21, Right = 23;

class Blocks : public Board {
 protected:
  // An empty field that is never refilled, on which a coin block pays 10.
  void OpenBare() {
    // Open comes first because it brings up the field whose tables are replaced here. Refills are
    // off before the field is emptied, so nothing grows back.
    Open();
    Field().hitCoinConfig = ReadHitCoinConfig(Table::FromText(R"({"0": 10})"));
    UseRefills(0);
    FillField(empty);
  }

  // The odds of `grey` give grey blocks; all others give `otherwise`.
  static void UseRefills(float threshold, RefillCase grey = RefillCase::Count, std::string_view otherwise = "coin") {
    Json row{{"createObstacleThreshold", threshold}};
    // The eight sets of odds are numbered in the order of RefillCase: the first three stand under
    // "hitCoin", the other five under "hitMoney". One kind gets weight 1 and the rest 0, so a draw
    // is certain and the block that appears tells which set was used. The default, Count, matches
    // no index, so no set gives grey.
    for (int i = 0; i < 8; ++i) {
      Json& odds = row[i < 3 ? "hitCoin" : "hitMoney"][std::to_string(i)] = {{"coin", 0}, {"money", 0}, {"entity", 0}};
      odds[std::string(i == static_cast<int>(grey) ? "entity" : otherwise)] = 1;
    }
    Field().hitCreateObstacleConfig = ReadHitCreateObstacleConfig(Table::FromText(Json{{"0", row}}.dump()));
  }

  static void UseBuild(std::string_view row) {
    Field().obstacleCreateConfig = ReadObstacleCreateConfig(Table::FromText(fmt::format(R"({{"0": {}}})", row)));
  }

  // Fills places from 0 upward, one run after the other, and leaves the rest empty. The runs
  // together must not exceed the 39 places.
  static void Lay(std::initializer_list<std::pair<ObstacleType, int>> runs) {
    FillField(empty);
    size_t place = 0;
    for (auto [kind, number] : runs) {
      while (number-- > 0) Block(place++).SetType(kind);
    }
  }
};

TEST_F(Blocks, EachKindPaysUntilItBreaks) {
  struct Case {
    ObstacleType kind;
    bool isDoubled;
    int hits, coins, cents;
  };
  OpenBare();
  // A plain coin block pays 10 for each of its four hits, 40 in all, and 80 when doubled. A money
  // block breaks after two hits of one cent each. The doubling flag is set directly, without its
  // dialog.
  for (const Case& c : {Case{coin, false, 4, 40, 0},
                        {coin, true, 4, 80, 0},
                        {money, false, 2, 0, 2},
                        {money, true, 2, 0, 4},
                        {lightCoin, false, 4, 200, 0},
                        {iceMoney, false, 4, 0, 5},
                        {iceMoney, true, 4, 0, 10},
                        {boom, false, 2, 0, 0}}) {
    SCOPED_TRACE(NameOf(c.kind));
    Player::Coin.Set(0);
    Player::Money.Set(0);
    BtnAdController::ins->rewardx2 = c.isDoubled;
    Block(0).SetType(c.kind);
    int hits = 0;
    // The limit of 10 keeps a block that never breaks from hanging the test; the count then fails
    // the check below.
    for (; Block(0).Type() != empty && hits < 10; ++hits) Block(0).Hit();
    Wait(4);
    EXPECT_EQ(hits, c.hits);
    EXPECT_EQ(Player::Coin.Get(), c.coins);
    EXPECT_EQ(Player::Money.Get(), c.cents);
  }
}

TEST_F(Blocks, ANewKindStartsUnworn) {
  OpenBare();
  Block(0).SetType(coin);
  // The first hit leaves no visible wear; the second and third take a quarter each. The fourth
  // would break the block, so the kind is changed just before it.
  for (const float alpha : {1.f, 0.75f, 0.5f}) {
    Block(0).Hit();
    EXPECT_FLOAT_EQ(Block(0).look->Alpha(), alpha);
  }
  Block(0).SetType(money);
  EXPECT_EQ(Block(0).look->Alpha(), 1);
  EXPECT_FALSE(Block(0).look->cracks->IsLive());
}

TEST_F(Blocks, AFlashCoinTurnsSolidAfterASecondUnlessItHasGone) {
  OpenBare();
  Lay({{lightCoin, 2}});
  Wait(0.9);
  EXPECT_FALSE(Block(0).collider->IsLive());
  // Block 1 goes while its one-second timer is pending. At 1.1 seconds the timer must make block 0
  // solid without bringing back the collider of the block that has gone.
  Block(1).Kill(false);
  Wait(0.2);
  EXPECT_TRUE(Block(0).collider->IsLive());
  EXPECT_FALSE(Block(1).collider->IsLive());
}

TEST_F(Blocks, AGlowStaysWithTheBlockThatHasItNow) {
  OpenBare();
  Block(0).SetType(iceMoney);
  // Block 0 gives up its glow at once and block 1 asks for one right after. Clearing block 0 later
  // must not take away the glow that now belongs to block 1.
  Block(0).SetType(entity);
  Block(1).SetType(iceMoney);
  Wait(1.1);
  const auto glows = [] {
    return std::ranges::count_if(Block(1).object.GetAllInChildren<ParticleSystem>(), &Component::IsLive);
  };
  ASSERT_GT(glows(), 0);
  Block(0).SetType(empty);
  EXPECT_GT(glows(), 0);
}

// Otherwise the pools of sparks and rings grow with the busiest second of play, hour after hour.
TEST_F(Blocks, ABlockPlaysOneEffectOfEachKindAtATimeAndGivesItBack) {
  OpenBare();
  const Elements& elements = *GameManager::ins->elements;
  for (int round = 0; round < 2; ++round) {
    // Each block is set and hit four times, 0.2 seconds apart, which is sooner than an effect
    // ends. Still only one hit effect and one show effect per block may be out, hence 2 of each
    // for the two blocks.
    for (int again = 0; again < 4; ++again) {
      Block(Middle).SetType(iceMoney);
      Block(Middle).Hit();
      Block(Left).SetType(money);
      Block(Left).Hit();
      Wait(0.2);
    }
    EXPECT_EQ(elements.psObstacleHit->Count(), 2);
    EXPECT_EQ(elements.psObstacleShow->Count(), 2);
    // What a block shows of its effects is still playing.
    std::vector<EffNode*> shown = Block(Middle).object.GetAllInChildren<EffNode>();
    std::erase_if(shown, [](const EffNode* effect) { return !effect->object.IsActiveInHierarchy(); });
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(shown, [](const EffNode* effect) { return effect->particle->IsPlaying(); }));
    Wait(1.1);
    EXPECT_EQ(elements.psObstacleHit->Count(), 0);
    EXPECT_EQ(elements.psObstacleShow->Count(), 0);
  }
  // After two rounds the pool has made no more than two effects, so the second round reused those
  // of the first.
  EXPECT_LE(elements.psObstacleHit->GetElements().size(), 2u);
}

TEST_F(Blocks, ABombEndsItsBallsAndBlastsItsNeighboursOnly) {
  OpenBare();
  Block(Middle).SetType(boom);
  Block(Left).SetType(coin);
  Block(Right).SetType(lightCoin);
  Block(28).SetType(entity);
  Block(29).SetType(boom);
  Block(30).SetType(money);  // beside the second bomb, out of reach of the first
  // A bomb takes two hits, and the ball that makes each hit is gone right after it, including the
  // first one that does not set the bomb off.
  for (int hit = 0; hit < 2; ++hit) {
    const Object& ball = BallAt(Block(Middle).object.position + Vec2{0, 0.8f});
    Wait(0.1);
    EXPECT_FALSE(ball.IsActive());
  }
  // Only the money block at 30 is left. The bomb at 29 is cleared by the blast but does not go off
  // itself, or 30 would be empty too.
  EXPECT_EQ(CountOf(empty), Places - 1);
  // The coin block pays its full four hits, 40, and the flash coin ten times that, 400, which
  // makes 440.
  EXPECT_EQ(Player::Coin.Get(), 4 * 10 + 4 * 10 * 10);
  EXPECT_NE(Camera::main->viewport.min, Vec2(0, 0));

  // Refills follow the blast with a delay, so they can be allowed after the empty places have been
  // counted. The five are the bomb, Left, Right, 28 and 29.
  UseRefills(1);
  Wait(0.6);
  EXPECT_EQ(CountOf(coin), 5) << "one refill for each block that was blown away";
  EXPECT_EQ(Camera::main->viewport.min, Vec2(0, 0));
}

TEST_F(Blocks, RefillsChooseTheirOddsByWhatIsOnTheField) {
  struct Case {
    ObstacleType cleared;
    int greys, moneys;
    RefillCase odds;
  };
  using enum RefillCase;
  OpenBare();
  // Six money blocks is the number the cases are measured against: 7 is a surplus, 4 is over half,
  // 3 is exactly half and counts as up to half. For grey the line runs between 7 and 8.
  UseBuild(R"([{"type": "money", "count": 6}])");
  for (const Case& c : {Case{coin, 7, 1, FewGrey},
                        {boom, 8, 1, ManyGrey},
                        {coin, 8, 0, NoMoneyLeft},
                        {money, 7, 7, SurplusFewGrey},
                        {iceMoney, 8, 7, SurplusManyGrey},
                        {money, 0, 6, OverHalf},
                        {money, 0, 4, OverHalf},
                        {money, 0, 3, UpToHalf},
                        {money, 0, 1, LastMoney}}) {
    UseRefills(1, c.odds);
    Lay({{entity, c.greys}, {money, c.moneys}});
    // The layout is the field as it stands after the clearing; the argument only says what was
    // cleared. A boom is treated like a coin here, and iceMoney like money.
    Field().CheckCreateObstacles(c.cleared);
    EXPECT_EQ(CountOf(entity), c.greys + 1) << NameOf(c.odds);
  }

  // Half of 39 places is 19.5, so 19 blocks call for one more and 20 do not.
  UseRefills(0.5f);
  for (const auto& [taken, after] : {std::pair{19, 20}, {20, 20}}) {
    Lay({{coin, taken}});
    Field().CheckCreateObstacles(coin);
    EXPECT_EQ(CountOf(coin), after) << "a field that is full enough is left alone";
  }
}

TEST_F(Blocks, AtTheMoneyLimitOnlyConversionsMakeMoneyBlocks) {
  OpenBare();
  Player::Money.Set(Player::LimitMoney.Get());
  UseBuild(R"([{"type": "money", "count": 20}, {"type": "entity", "count": 3}])");
  UseRefills(1, RefillCase::Count, "money");
  Field().CreateSceneObstacleForConfig();
  Field().CheckCreateObstacles(coin);
  // The 20 money blocks of the build and the one refill all turn into coin blocks, 21 in all,
  // beside three grey ones.
  EXPECT_EQ(CountOf(coin), 21);

  Field().EntityToMoney(4);
  // Only three grey blocks exist, so the fourth money block takes an empty place. That leaves 39 -
  // 25 = 14 places empty.
  EXPECT_EQ(std::tuple(CountOf(money), CountOf(entity), CountOf(coin)), std::tuple(4, 0, 21));
  Field().EmptyToMoneyCount(16);
  // The 14 empty places are used first and two coin blocks make up the 16, so money goes from 4 to
  // 20 and coin from 21 to 19.
  EXPECT_EQ(std::tuple(CountOf(money), CountOf(empty), CountOf(coin)), std::tuple(20, 0, 19));
}

TEST_F(Blocks, ABuildKeepsGreyOffItsForbiddenPlacesAndRefusesTooManyBlocks) {
  OpenBare();
  UseBuild(R"([{"type": "entity", "count": 6}, {"type": 2, "count": 20}])");
  // Places are drawn at random, so several builds give a grey block the chance to land on a
  // forbidden place.
  for (int build = 0; build < 10; ++build) {
    Field().CreateSceneObstacleForConfig();
    EXPECT_EQ(std::pair(CountOf(entity), CountOf(coin)), std::pair(6, 20));
    for (const auto* block : Field().ObstacleList()) EXPECT_FALSE(block->dontEntity && block->Type() == entity);
  }

  BtnAdController::ins->unstoppable = true;
  Field().CreateSceneObstacleForConfig();
  // While unstoppable is on, the six grey blocks are built as coin blocks: 20 + 6.
  EXPECT_EQ(CountOf(coin), 26);

  UseBuild(R"([{"type": "coin", "count": 40}])");
  // 40 blocks do not fit in 39 places. The build is refused whole and leaves the field empty
  // instead of partly filled.
  Field().CreateSceneObstacleForConfig();
  EXPECT_EQ(CountOf(empty), Places);
}

TEST_F(Blocks, TheCoinValueFollowsTheBalanceWithinASecond) {
  Open();
  // Each key is the highest balance its value covers, and the keys are out of order on purpose.
  // 100 still gives 7 and 101 gives 5. 999 is above every key and keeps the last value. 250 passes
  // over the row for 300, whose value is 0, and takes the 2 from 400.
  Field().hitCoinConfig = ReadHitCoinConfig(Table::FromText(R"({"300": 0, "100": 7, "200": 5, "400": 2})"));
  for (const auto& [balance, value] : {std::pair{100, 7}, {101, 5}, {999, 5}, {250, 2}}) {
    Player::Coin.Set(balance);
    Wait(1);
    EXPECT_EQ(Field().CurrentHitCoins(), value) << balance;
  }
}

TEST_F(Blocks, FlyInsChangeTheirBlocksOnArrival) {
  OpenBare();
  Field().Row4ToIceMoney();
  EXPECT_EQ(CountOf(iceMoney), 0);
  Wait(2.5);
  EXPECT_EQ(CountOf(iceMoney), 7);
  EXPECT_EQ(Block(Middle).Type(), iceMoney);

  Field().AllToLightCoin();
  // The flash coins are still in flight, and the matching prize is already held back, before any
  // such block is on the field.
  EXPECT_FALSE(BottomSlotsManager::ins->isCanRefreshEelement(SlotsType::GenerateLightCoin));
  Wait(2.5);
  EXPECT_EQ(CountOf(lightCoin), Places);

  Field().slotMachineBoomReward();
  Wait(2.5);
  for (const auto* block : Field().ObstacleList())
    EXPECT_EQ(block->Type(), block->isSlotMachineBoomPos ? empty : lightCoin);
  // Blocks removed by this reward pay nothing, unlike those hit by a bomb on the field.
  EXPECT_EQ(Player::Coin.Get(), 0);
}

TEST_F(Blocks, TheAngelPrefersTheLeastValuablePlace) {
  OpenBare();
  FillField(lightCoin);
  // A field that is already full of flash coins has no place worth changing into one.
  EXPECT_EQ(Field().GetObstacle(lightCoin, 1), nullptr);
  Block(Left).SetType(money);
  Block(Right).SetType(entity);
  EXPECT_EQ(Field().GetObstacle(lightCoin, 1), &Block(Right));
  // For iceMoney the money block is chosen ahead of the grey one, the reverse of the choice for a
  // flash coin.
  EXPECT_EQ(Field().GetObstacle(iceMoney, 1), &Block(Left));
  EXPECT_EQ(Field().GetObstacle(iceMoney, 3), nullptr);
  EXPECT_EQ(Field().GetObstacle(boom, 1)->object.tag, "BoomObstacle");
}

TEST(BoardTables, AFaultIsRefusedWithItsPlace) {
  struct Case {
    std::function<void(const Table&)> read;
    std::string_view text, fault;
  };
  const Case cases[] = {
      {ReadObstacleCreateConfig, R"({"5": [{"type": "count", "count": 1}]})", "not a kind of block"},
      {ReadObstacleCreateConfig, R"({"5": [{"type": "coin", "count": -1}]})", "count"},
      {ReadHitCoinConfig, R"({"many": 1})", "many"},
      {ReadHitCreateObstacleConfig,
       R"({"5": {"createObstacleThreshold": 1, "hitCoin": {"0": {"coin": 1, "money": 0, "entity": 0}}}})", "hitCoin"},
      {ReadPrizeTable, R"({"5": []})", "5"},
      {ReadPrizeTable,
       R"({"5": [{"type": "GenerateBoom", "addQty": 0, "probability": 1}, {"type": 1, "addQty": 5, "probability": 0}]})",
       "no generate prize"},
      {ReadSpecialPrizeTable, R"({"5": [{"type": "AddMoney", "addQty": -5, "probability": 0}]})", "addQty"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT([&] { c.read(Table::FromText(c.text)); }, ThrowsMessage<FatalError>(HasSubstr(std::string(c.fault))))
        << c.text;
  }
}

}  // namespace
}  // namespace drophop
