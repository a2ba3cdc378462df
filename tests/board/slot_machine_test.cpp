/*
 * Plays the slot machine on a whole board in game time and checks the symbols on the reels, the
 * payout and the number of spins counted. Most tests open the machine, replace its odds with a
 * table of one or two entries so that the result is known beforehand, start a spin and wait. A
 * spin asked for while another runs joins a queue, and several tests check what becomes of it when
 * a dialog or a change of view comes in between. The last three tests question the odds and the
 * table reader directly, without turning a reel.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "board/board_fixture.h"
#include "board/game_manager.h"
#include "board/slots/slot_machine_item.h"
#include "board/slots/start_machine_slots_controller.h"
#include "platform/core/error.h"
#include "services/q_ad_controller.h"

namespace drophop {
namespace {

using enum SlotMachineType;
using enum SlotTriggerType;

class Slots : public Board {
 protected:
  // No script and no plan: the tables decide.
  void OpenMachine() {
    // The first test leaves this flag alone and gets the powerball win; here the first spin has to
    // follow the odds.
    Player::IsFirstUseSlotMachine.Set(false);
    Open();
    Player::PlanACanUseTimes.Set(0);
    // A spin started while isRun is set would wait in the queue instead of running at once.
    Machine().isRun = false;
    CalmHoles();
    // A ball that falls through the gate starts a spin of its own, which would upset the counts.
    GameManager::ins->startMachineSlots->object.SetActive(false);
  }

  static SlotMachineManager& Machine() { return *SlotMachineManager::ins; }

  // Both weights are 1, so an entry alone in its table is certain to be drawn. Whatever is passed
  // as more replaces the default img, so a caller who needs known symbols has to name them again.
  static std::string Entry(SlotMachineType type, std::string_view more = R"("img": "3-5-7")") {
    return fmt::format(R"({{"type": "{}", "probability": 1, "adProbability": 1, {}}})", NameOf(type), more);
  }
  static Table Row(std::string_view entries) { return Table::FromText(fmt::format(R"({{"9999": [{}]}})", entries)); }
  // The first table serves the start slot and the second the holes. With the same one in both
  // places the trigger makes no difference.
  static void Rig(std::string_view entries) { Machine().odds = SlotMachineOdds(Row(entries), Row(entries)); }

  // The symbol in the middle of each window; -1 where there is none, or a second one shows.
  static ReelSymbols Shown() {
    ReelSymbols shown{-1, -1, -1};
    for (size_t reel = 0; reel < shown.size(); ++reel) {
      auto images = Machine().slotMachineItems[reel]->object.GetAllInChildren<Image>();
      // With a picture exactly in the middle, its neighbours sit one Pitch away and drop out here.
      // With a reel between two symbols, say at 0.4 and -0.6 of a Pitch, both stay and the reel
      // counts as -1.
      std::erase_if(images, [](Image* image) { return std::abs(image->object.position.y) >= SlotMachineItem::Pitch; });
      // The comparison with 0 is exact on purpose: a reel that stops a little off centre also
      // gives -1.
      if (images.size() != 1 || images[0]->object.position.y != 0) continue;
      // A sprite that is not in ImgList gives the size of the list, not -1.
      shown[reel] =
          static_cast<int>(std::ranges::find(Machine().ImgList, images[0]->sprite) - Machine().ImgList.begin());
    }
    return shown;
  }
};

// Uses Open and not OpenMachine, because the scripted first spin and the gate are what it tests.
TEST_F(Slots, TheFirstBallThroughTheGateWinsAFreePowerballPlay) {
  Open();
  Machine().isRun = false;
  CalmHoles();
  // Filled beforehand so that finding it empty at the end proves that the win cleared it.
  Player::BlColorBallCd.Set(DateTime::Now().Text());
  BallAt(GameManager::ins->startMachineSlots->object.position + Vec2{0, 0.5f});
  Wait(0.3);
  ASSERT_TRUE(Machine().isRun);
  // Asked for while the first spin runs. The counter still reads 1 at the end, so this one has not
  // run by the time the powerball game is open.
  Machine().StartMachine(false, false, slot);
  Wait(5);
  EXPECT_EQ(Shown(), (ReelSymbols{12, 12, 12}));
  Wait(6);
  EXPECT_EQ(GameManager::ins->currentGameViewType, GameViewType::BlColorBallGame);
  EXPECT_EQ(Player::BlColorBallCd.Get(), "");
  EXPECT_EQ(Player::RunSlotMachineTimes.Get(), 1);
  EXPECT_FALSE(Machine().isRun);
}

TEST_F(Slots, EachWinStopsOnItsSymbolsAndPays) {
  OpenMachine();
  const int blocks = static_cast<int>(Field().ObstacleList().size());
  // Plays one spin to its end. After 6.4 seconds the reels must stand on 3, 5 and 7 with nothing
  // paid yet, and the payment must follow within 3 more.
  const auto pays = [&](SlotMachineType type, std::string_view more, const std::function<bool()>& isPaid) {
    SCOPED_TRACE(NameOf(type));
    // The counts below compare with a field full of coins, and the case before has changed some of
    // them.
    FillField(ObstacleType::coin);
    Rig(Entry(type, fmt::format(R"("img": "3-5-7", {})", more)));
    Machine().StartMachine(false, false, slot);
    Wait(6.4);
    EXPECT_EQ(Shown(), (ReelSymbols{3, 5, 7}));
    // Catches a condition that is already true, which WaitUntil would accept at once without any
    // payment.
    EXPECT_FALSE(isPaid());
    EXPECT_TRUE(WaitUntil(isPaid, 3));
    Wait(3);
    // The next case may count the balls in play, so none may be left over.
    for (Object* ball : BallsInPlay()) ball->Require<BallController>().Kill();
  };
  // The player starts with 30 balls, and 30 + 5 = 35.
  pays(AddBall, R"("addQty": 5)", [] { return Player::Ball.Get() == 35; });
  pays(EmptyToMoney, R"("addQty": 7)", [] { return CountOf(ObstacleType::money) == 7; });
  // addQty is 0 here and yet seven cells change, so for this type the number does not come from
  // the table.
  pays(Row4ToIceMoney, R"("addQty": 0)", [] { return CountOf(ObstacleType::iceMoney) == 7; });
  pays(FixedPosToBoom, R"("addQty": 0)", [&] { return CountOf(ObstacleType::coin) < blocks; });
  pays(DropBall, R"("addQty": 9)", [] { return BallsInPlay().size() == 9; });
  pays(DropBall, R"("addQty": 4, "duration": 1)", [] { return BallsInPlay().size() == 4; });
  pays(AllToMoney, R"("addQty": 0)", [&] { return CountOf(ObstacleType::money) == blocks; });
  pays(CoinToLightCoin, R"("addQty": 0)", [] { return BallsInPlay().size() == 20; });
}

TEST_F(Slots, ALossOffersAnotherSpinAndThenASureWin) {
  OpenMachine();
  // Null outweighs the win by a billion to one with and without a video. Only a forced win, which
  // passes over Null, can bring the five balls.
  Rig(R"({"type": "Null", "probability": 1e9, "adProbability": 1e9},)" + Entry(AddBall, R"("addQty": 5)"));
  Machine().StartMachine(false, false, slot);
  Wait(6);
  Tap("adDialogUI/btnFree");
  // Two spins are counted: the one that was started and the one from btnFree. Both lose, and then
  // the sure win is offered.
  ASSERT_TRUE(WaitUntil([] { return !Machine().isRun && Player::RunSlotMachineTimes.Get() == 2; }, 15));
  Tap("sureToWinUI/btnAd");
  Wait(14);
  EXPECT_EQ(Player::Ball.Get(), 35);
}

TEST_F(Slots, AtMostFiveSpinsWait) {
  OpenMachine();
  Rig(Entry(EmptyToMoney));
  // Of nine requests one runs at once, five wait and three are dropped, which makes the 6 below.
  for (int i = 0; i < 9; ++i) Machine().StartMachine(false, false, slot);
  Wait(52);
  EXPECT_EQ(Player::RunSlotMachineTimes.Get(), 6);
}

// A plain spin all but surely loses; one that a video paid for wins five balls.
constexpr const char* LosesUnlessPaid =
    R"({"type": "Null", "probability": 1e9, "adProbability": 0},
       {"type": "AddBall", "addQty": 5, "probability": 1, "adProbability": 1, "img": "19-19-19"})";

TEST_F(Slots, ASpinPaidForWhileTheMachineRunsKeepsItsOddsInTheQueue) {
  struct Case {
    const char* source;
    bool forceWin, fromAd;
  };
  // Either flag is enough to win with these odds: forceWin passes over Null, and fromAd draws by
  // adProbability, where Null weighs 0 and AddBall 1.
  for (const auto [source, forceWin, fromAd] :
       {Case{"SpinNow", true, false}, {"OneMoreSlots", false, true}, {"sure-to-win popup", true, true}}) {
    SCOPED_TRACE(source);
    Reset();
    OpenMachine();
    Rig(LosesUnlessPaid);
    Machine().StartMachine(false, false, slot);
    // The plain spin is still running, so the paid one has to carry its flags through the queue.
    // Without them it would be drawn as a plain spin and all but surely lose.
    Wait(1);
    Machine().StartMachine(forceWin, fromAd, slot);
    EXPECT_TRUE(WaitUntil([] { return Player::Ball.Get() == 35; }, 20));
    EXPECT_EQ(Player::RunSlotMachineTimes.Get(), 2);
  }
}

TEST_F(Slots, APaidSpinOutlivesATripAwayFromTheBoardAndAnEmptiedQueue) {
  // In the first round the paid spin waits behind a plain one; in the second it is the one that
  // runs when the board is left.
  for (const bool isWaiting : {true, false}) {
    SCOPED_TRACE(isWaiting ? "waiting" : "running");
    Reset();
    OpenMachine();
    Rig(LosesUnlessPaid);
    if (isWaiting) Machine().StartMachine(false, false, slot);
    Machine().StartMachine(true, false, slot);
    Machine().StartMachine(false, false, slot);
    Wait(1);
    GameManager::ins->InRedeemUI();
    Wait(3);
    // Empties the queue while the board is away. The plain spins may go, but the paid one has to
    // be kept.
    Machine().ResetWaitSlotTime();
    GameManager::ins->InMainGame();
    EXPECT_TRUE(WaitUntil([] { return Player::Ball.Get() == 35; }, 15));
    Wait(10);
    // Only the paid spin is counted. Neither the plain spin queued behind it nor, in the first
    // round, the one begun before it adds to the number.
    EXPECT_EQ(Player::RunSlotMachineTimes.Get(), 1);
  }
}

TEST_F(Slots, AGrantedSpinWaitsForTheWinOfTheSpinThatRuns) {
  OpenMachine();
  // Spins of the start slot lose; the holes' spin wins.
  const Table wins = Row(Entry(AddBall, R"("addQty": 5, "img": "19-19-19")"));
  const Table loses = Row(R"({"type": "Null", "probability": 1e9, "adProbability": 1e9},)" + Entry(DropBall));
  Machine().odds = SlotMachineOdds(loses, wins);
  Machine().StartMachine(false, false, slot);
  Machine().StartMachine(false, false, hole);
  ASSERT_TRUE(WaitUntil([this] { return Sees("adDialogUI/btnFree") && Player::RunSlotMachineTimes.Get() == 1; }, 8));
  // The holes' spin starts by itself while the dialog of the lost spin is still open.
  ASSERT_TRUE(WaitUntil([] { return Machine().isRun; }, 1));
  Wait(0.5);
  // Grants a spin in the middle of the holes' spin. All three must be counted, and the 35 balls
  // show that the holes' win was paid and not pushed aside.
  Tap("adDialogUI/btnFree");
  EXPECT_TRUE(WaitUntil([] { return Player::RunSlotMachineTimes.Get() == 3; }, 25));
  EXPECT_EQ(Player::Ball.Get(), 35);
}

TEST_F(Slots, ACancelledSpinPaysNothingAndLeavesTheReelsCentred) {
  OpenMachine();
  Rig(Entry(AddBall, R"("addQty": 5, "img": "19-19-19")"));
  // The delays cancel at different stages of a spin. The second 0.05 follows a longer one, so a
  // spin also starts and stops on reels that were just put back.
  for (const double after : {0.05, 1.0, 0.05, 0.2, 0.35, 2.1, 3.05}) {
    Machine().StartMachine(false, false, slot);
    Wait(after);
    Machine().Cancel();
    Wait(0.6);
    EXPECT_FALSE(Machine().isRun);
    EXPECT_EQ(std::ranges::count(Shown(), -1), 0) << after;
  }
  // The last spin began 3.05 + 0.6 + 8 = 11.65 seconds before the check. A win is paid within 9.4,
  // so one that outlived its cancel would show by now.
  Wait(8);
  EXPECT_EQ(Player::Ball.Get(), 30);
}

TEST_F(Slots, ALaterSpinStartsWithAPictureInEveryWindow) {
  OpenMachine();
  Rig(Entry(AddBall, R"("addQty": 5)"));
  // The first spin starts from fresh reels, the other two from where the one before stopped.
  for (int spin = 0; spin < 3; ++spin) {
    Machine().StartMachine(false, false, slot);
    // Looks at each of the first 60 ticks, about one second, because a gap could last for a single
    // frame.
    for (int tick = 0; tick < 60; ++tick) {
      Wait(1.0 / 60);
      for (size_t reel = 0; reel < 3; ++reel) {
        const auto images = Machine().slotMachineItems[reel]->object.GetAllInChildren<Image>();
        // Pictures stand one Pitch apart, so in a filled window the nearest is at most half a
        // Pitch from the middle.
        EXPECT_TRUE(std::ranges::any_of(
            images,
            [](const Image* image) { return std::abs(image->object.position.y) <= SlotMachineItem::Pitch / 2; }))
            << "spin " << spin << ", reel " << reel << ", tick " << tick;
      }
    }
    Wait(12);
  }
}

TEST_F(Slots, ABigWinIsPaidWhateverBecomesOfItsInterstitial) {
  for (const AdvertMode mode : {AdvertMode::Fill, AdvertMode::Fail}) {
    Reset();
    OpenMachine();
    Wait(8);
    driver->device.advertMode = mode;
    // With three big wins behind the player, this one asks for an interstitial.
    Player::SlotMachineBigRewardTimes.Set(3);
    Rig(Entry(AllToMoney));
    Machine().StartMachine(false, false, slot);
    EXPECT_TRUE(WaitUntil([] { return BallsInPlay().size() == 20; }, 12));
    EXPECT_EQ(Journaled("shouldShowInterstitial").size(), 1u);
    // Only an interstitial that was filled counts towards the day.
    EXPECT_EQ(Player::TodaySlotManchineInterstitialCount.Get(), mode == AdvertMode::Fill ? 1 : 0);
    // A callback left here could run again at the close of a later interstitial.
    EXPECT_TRUE(Q_AdController::Instance->onInterstitialClose.IsEmpty());
  }
}

TEST_F(Slots, AfterAnInterstitialTheWinIsPaidAndNotALaterSpin) {
  OpenMachine();
  Wait(8);
  FillField(ObstacleType::coin);
  Player::SlotMachineBigRewardTimes.Set(3);
  Rig(Entry(AllToMoney));
  Machine().StartMachine(false, false, slot);
  // Once the callback is set, the win is decided but still held back until the interstitial
  // closes.
  ASSERT_TRUE(WaitUntil([] { return !Q_AdController::Instance->onInterstitialClose.IsEmpty(); }, 8));
  EXPECT_EQ(CountOf(ObstacleType::money), 0);
  Rig(Entry(AddBall));
  // Lets the next spin start at once instead of queueing. A payment that asked the machine for its
  // present result would then find AddBall and not the win it owes.
  Machine().isRun = false;
  Machine().StartMachine(false, false, slot);
  ASSERT_TRUE(WaitUntil([] { return Player::TodaySlotManchineInterstitialCount.Get() == 1; }, 5));
  EXPECT_EQ(CountOf(ObstacleType::money), std::ssize(Field().ObstacleList()));
}

TEST_F(Slots, ThePlansFollowTheirBands) {
  struct Case {
    const char* user;
    int money;
    bool sawVideo;
    // What the second decision in a row gives. The default is the rigged table's own type, so
    // there the plan has no say.
    std::set<SlotMachineType> first, second = {Row4ToIceMoney};
  };
  // Several rows stand on either side of an edge: from 5999 to 6000 TypeA loses AllToMoney, from
  // 9499 to 9500 it falls back to the table, and from 7999 to 8000 TypeB changes its first win.
  const Case cases[] = {{"TypeA", 5999, false, {DropBall, EmptyToMoney, AllToMoney}},
                        {"TypeA", 6000, false, {DropBall, EmptyToMoney}},
                        {"TypeA", 7999, true, {EmptyToMoney, AddBall}},
                        {"TypeA", 8999, true, {FixedPosToBoom, AddBall}},
                        {"TypeA", 9499, false, {AddBall}},
                        {"TypeA", 9500, false, {Row4ToIceMoney}},
                        {"TypeB", 7999, false, {EmptyToMoney}, {DropBall}},
                        {"TypeB", 8000, false, {FixedPosToBoom}, {DropBall}}};
  OpenMachine();
  BottomSlotsManager::ins->isCanSetPlanB = true;
  for (const Case& c : cases) {
    Player::CurUserType.Set(c.user);
    Player::Money.Set(c.money);
    Q_AdController::Instance->isSeeAdOver = c.sawVideo;
    std::set<SlotMachineType> first, second;
    // A set gathers what 30 runs give. With three types equally likely, the chance of not seeing
    // one of them is about 1 in 60,000.
    for (int run = 0; run < 30; ++run) {
      // The uses and the odds are renewed for each pair, so that first is the first decision in
      // every run.
      Player::PlanACanUseTimes.Set(3);
      Rig(Entry(Row4ToIceMoney));
      first.insert(Machine().odds.Decide(false, false, slot).type);
      second.insert(Machine().odds.Decide(false, false, slot).type);
    }
    EXPECT_EQ(first, c.first) << c.user << c.money;
    EXPECT_EQ(second, c.second) << c.user << c.money;
  }
}

TEST_F(Slots, AboveTheCoinCapFlashCoinsLoseEvenInARowWithoutALoss) {
  OpenMachine();
  Rig(Entry(CoinToLightCoin));
  // The cap itself still wins; one coin more, 4,800,001, turns even a forced win into a loss
  // without symbols.
  Player::Coin.Set(4'800'000);
  EXPECT_EQ(Machine().odds.Decide(true, false, slot).type, CoinToLightCoin);
  Player::Coin.Add(1);
  const SlotMachine capped = Machine().odds.Decide(true, false, slot);
  EXPECT_EQ(capped.type, Null);
  EXPECT_FALSE(capped.img);
}

TEST_F(Slots, BadTablesAreRefused) {
  // In turn: too few symbols, a number past the last symbol 19, an empty number, letters, and too
  // many symbols.
  for (const char* img : {"1-2", "1-2-20", "1--2", "a-b-c", "1-2-3-4"}) {
    EXPECT_THROW(ReadSlotMachineTable(Row(Entry(AddBall, fmt::format(R"("img": "{}")", img)))), FatalError) << img;
  }
  // Entry adds an img by default, and a loss may not name its symbols.
  EXPECT_THROW(ReadSlotMachineTable(Row(Entry(Null))), FatalError);
}

}  // namespace
}  // namespace drophop
