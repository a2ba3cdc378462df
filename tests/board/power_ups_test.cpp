/*
 * Exercises the offers a player can accept, by video, by price or as a present, and the angel that
 * brings rewards of its own. An offer is opened through the UI manager, answered by tapping a
 * dialog button, and its effect is awaited on the field or in the stored player values. The
 * device's advert mode decides whether a video plays, is missing, fails or is skipped. Several
 * tests quit, kill the game or withhold the advert halfway, to check that a reward is given once
 * or not at all.
 */
#include <nlohmann/json.hpp>

#include "board/angel/angel_mgr.h"
#include "board/board_fixture.h"
#include "board/game_manager.h"
#include "board/powerups/ad_dialog_ui.h"
#include "board/powerups/btn_ad_controller.h"
#include "board/slots/start_machine_slots_controller.h"
#include "platform/core/error.h"
#include "services/q_ad_controller.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using enum BtnAdType;

class Offers : public Board {
 protected:
  static BtnAdController& SideButton() { return *BtnAdController::ins; }
  static AdDialogUI& Dialog() { return *UIManager::ins->popups.adDialogUI; }

  void Offer(BtnAdType type, bool isSuperGift = false, bool isPresent = false) {
    // The button's current offer is set before the dialog opens, so both speak of the same type.
    // The wait gives the dialog time to appear before it is tapped.
    SideButton().currentAdButton = SideButton().GetAdButtonByType(type);
    UIManager::ins->ShowAdDialogUI(type, "", isSuperGift, isPresent);
    Wait(0.4);
  }

  void ExpectGrant(BtnAdType type, const std::function<bool()>& isGranted) {
    SCOPED_TRACE(NameOf(type));
    // A full grey field gives each power-up the same start and makes the block counts of an
    // earlier grant untrue again.
    FillField(ObstacleType::entity);
    Offer(type);
    Tap("adDialogUI/btnFree");
    Wait(3);
    // Three seconds after the tap the video has not yet paid. This also catches a condition that
    // was true from the start.
    EXPECT_FALSE(isGranted());
    EXPECT_TRUE(WaitUntil(isGranted, 5));
    Wait(1);
  }
};

TEST_F(Offers, EachPowerUpIsGrantedAfterItsVideo) {
  Open();
  // The stock starts at 30 and the offer adds 45.
  ExpectGrant(AddBall, [] { return Player::Ball.Get() == 75; });
  ExpectGrant(Add5MoneyObs, [] { return CountOf(ObstacleType::money) == 5; });
  ExpectGrant(Add10MoneyObs, [] { return CountOf(ObstacleType::money) == 10; });
  ExpectGrant(Fullfill, [] { return CountOf(ObstacleType::entity) == 0 && CountOf(ObstacleType::money) > 0; });
  // The field is empty only for a moment. WaitUntil catches that moment, and the coin blocks
  // checked next come from the refills that follow.
  ExpectGrant(BigBomb, [] { return CountOf(ObstacleType::empty) == std::ssize(Field().ObstacleList()); });
  EXPECT_GT(CountOf(ObstacleType::coin), 0);
  ExpectGrant(Rewardx2, [] { return SideButton().rewardx2; });
  ExpectGrant(SlowDown, [] { return GameManager::ins->startMachineSlots->travel.TimeScale() == 0.5f; });
  ExpectGrant(Unstoppable, [] { return SideButton().unstoppable && CountOf(ObstacleType::entity) == 0; });
  // The condition must be false beforehand, so any running spin is cleared first. Cancel
  // afterwards keeps the granted spin out of the next case.
  SlotMachineManager::ins->isRun = false;
  ExpectGrant(SpinNow, [] { return SlotMachineManager::ins->isRun; });
  SlotMachineManager::ins->Cancel();
  ExpectGrant(ZerOruz, [] { return BallsInPlay().size() == 10; });
}

TEST_F(Offers, AQuitRightAfterTheVideoKeepsTheBallsAndSurvivesAnyOtherGrant) {
  for (const BtnAdType type : {AddBall, ZerOruz, BigBomb, SlowDown, Fullfill, SpinNow, OneMoreSlots}) {
    Reset();
    Open();
    Offer(type);
    Tap("adDialogUI/btnFree");
    // The advert count goes up before the reward is handed out; the quit falls in that gap. Balls
    // must be stored even so, while the other grants may be lost but must not change the stock.
    ASSERT_TRUE(WaitUntil([] { return Player::DlTotal_ad_count.Get() == 1; }, 5));
    ASSERT_EQ(Player::Ball.Get(), 30);
    Quit();
    EXPECT_EQ(Player::Ball.Get(), type == AddBall ? 75 : 30) << NameOf(type);
  }
}

TEST_F(Offers, TheButtonWaitsForTheDialogAndForABuff) {
  Open();
  Offer(Rewardx2);
  // The dialog stays open for half a minute and the buff runs for about a minute after that. The
  // single item_appear record shows that the button did not come up again during either.
  Wait(30);
  Tap("adDialogUI/btnFree");
  ASSERT_TRUE(WaitUntil([] { return SideButton().rewardx2; }, 5));
  Wait(59);
  EXPECT_TRUE(SideButton().rewardx2);
  EXPECT_EQ(Journaled("item_appear").size(), 1u);
  Wait(3);
  EXPECT_FALSE(SideButton().rewardx2);
  Tap("adButton/btn");
  EXPECT_TRUE(Dialog().states.create);
}

TEST_F(Offers, WithoutAWholeVideoNothingIsGrantedAndTheDialogStillCloses) {
  for (const AdvertMode mode : {AdvertMode::Empty, AdvertMode::Fail, AdvertMode::Skip}) {
    Reset();
    driver->device.advertMode = mode;
    Open();
    Offer(Rewardx2);
    Tap("adDialogUI/btnFree");
    Wait(5);
    Tap("adDialogUI/btnClose");
    Wait(1);
    EXPECT_FALSE(Dialog().states.create);
    EXPECT_FALSE(SideButton().rewardx2);
    // A listener left behind would pay this offer out on the next video, whichever offer that
    // belonged to.
    EXPECT_TRUE(Q_AdController::Instance->onRewardVideoComplete.IsEmpty());
  }
}

TEST_F(Offers, AMissingVideoAndAPresentEachGiveTheirBallsOnce) {
  driver->device.advertMode = AdvertMode::Empty;
  Open();
  // One gift without a video is left. It gives 10 balls, 30 to 40, and uses up the count; closing
  // the present then adds 5.
  Player::NoAdGetBallCount.Set(1);
  Offer(AddBall, true);
  Tap("adDialogUI/btnSuperFree");
  Wait(7);
  EXPECT_EQ(Player::Ball.Get(), 40);
  EXPECT_EQ(Player::NoAdGetBallCount.Get(), 0);
  Offer(AddBall, false, true);
  Tap("adDialogUI/btnClose");
  Wait(4);
  EXPECT_EQ(Player::Ball.Get(), 45);
  EXPECT_FALSE(Dialog().states.create);
}

TEST_F(Offers, TheShopSellsByThePriceOfTheBalance) {
  Open();
  // The price is 50 cents up to a balance of 4500, 40 up to 7500 and 30 above. A price of 0 stands
  // for no sale: with only 50 cents both balance and stock stay as they were.
  for (const auto& [money, price] : {std::pair{4500, 50}, {4501, 40}, {7500, 40}, {7501, 30}, {50, 0}}) {
    Player::Money.Set(money);
    Player::Ball.Set(30);
    Offer(AddBall);
    Tap("adDialogUI/btnBuy");
    Wait(8);
    EXPECT_EQ(Player::Money.Get(), money - price);
    EXPECT_EQ(Player::Ball.Get(), price > 0 ? 75 : 30);
  }
  // Four sales were made, but an interstitial was considered only once.
  EXPECT_EQ(Journaled("shouldShowInterstitial").size(), 1u);
}

TEST_F(Offers, APurchaseCutShortByAKillIsPaidAndCountedOnce) {
  Open();
  Player::Money.Set(4000);
  Player::Ball.Set(30);
  Offer(AddBall);
  Tap("adDialogUI/btnBuy");
  // The kill comes 0.3 seconds after the press, before the sale has played out. After the restart
  // the price of 50 has been taken once, the 45 balls are there, and both counters stand at 1.
  Wait(0.3);
  driver->Kill();
  Launch();
  Wait(1);
  EXPECT_EQ(std::tuple(Player::Money.Get(), Player::Ball.Get()), std::tuple(3950, 75));
  EXPECT_EQ(std::tuple(Player::MoneyBuyBallIndex.Get(), Player::TodayUsedExchangeBallTimes.Get()), std::tuple(1, 1));
}

TEST_F(Offers, AnOpenOfferIsNotSwappedUnderThePlayer) {
  Open();
  UIManager& ui = *UIManager::ins;
  // The first call is a present. The two after it, a super gift and another type, must leave the
  // open dialog with its type, its quantity and its origin.
  ui.ShowAdDialogUI(AddBall, "freeBall_click_scene", false, true);
  ui.ShowAdDialogUI(AddBall, "freeBall_click_plus", true, false);
  ui.ShowAdDialogUI(BigBomb, "");
  EXPECT_EQ(Dialog().currentAdButton->type, AddBall);
  EXPECT_EQ(Dialog().currentAdButton->addQty, 45);
  EXPECT_TRUE(Dialog().isBuy30BallClosePresentBall);
  EXPECT_EQ(ui.fromScene, "screenAddBall");
}

TEST_F(Offers, AnOfferWithoutARecordOpensNothing) {
  const std::string balls = R"({"type": "AddBall", "probability": 1, "miniTitle": "", "introduce": ""})";
  const std::string spin = R"({"type": 8, "probability": 1, "miniTitle": "", "introduce": ""})";
  // A row with only the ball offer is refused; the same row with the type numbered 8 added is
  // accepted below.
  EXPECT_THROW(ReadAdButtonTable(Table::FromText(R"({"9999": [)" + balls + "]}")), FatalError);
  Open();
  SideButton().adButtonConfig = ReadAdButtonTable(Table::FromText(R"({"9999": [)" + balls + "," + spin + "]}"));
  Offer(BigBomb);
  EXPECT_FALSE(Dialog().states.create);
  EXPECT_TRUE(Logged("no BigBomb offer"));
}

class Angel : public Offers {
 protected:
  // The side button is put away, or it might open its dialog.
  void Idle(int money) {
    // The balance is stored before the board opens. The spin flag is cleared so that no running
    // spin holds the angel back.
    Player::Money.Set(money);
    Open();
    SlotMachineManager::ins->isRun = false;
    SideButton().object.SetActive(false);
  }
  bool Comes() {
    const bool came = WaitUntil([] { return AngelMgr::ins->isAngelOpen(); }, 40);
    // The extra second lets the angel settle, so that its buttons can be tapped.
    Wait(1);
    return came;
  }
};

TEST_F(Angel, ComesOnlyAbove18DollarsAndPaysByItsSchedule) {
  // Exactly 18 dollars is not enough; the next cent is.
  Idle(1800);
  EXPECT_FALSE(Comes());
  Player::Money.Set(1801);
  ASSERT_TRUE(Comes());
  Tap("angelUI/btnClose");
  Wait(30);
  // The first visit pays 66 cents: 1801 + 66.
  EXPECT_EQ(Player::Money.Get(), 1867);

  // Moves the schedule on to a visit that pays in blocks. The balance of 1867 is below the 4500
  // limit, so three blocks turn to iceMoney.
  Player::OnHookAngelInterstitialTimes.Set(3);
  FillField(ObstacleType::coin);
  ASSERT_TRUE(Comes());
  Tap("angelUI/btnBack");
  Wait(7);
  EXPECT_EQ(CountOf(ObstacleType::iceMoney), 3);
}

TEST_F(Angel, WithoutItsAdvertLeavesUnpaidAndComesAgain) {
  for (const AdvertMode mode : {AdvertMode::Empty, AdvertMode::Fail}) {
    Reset();
    Idle(2000);
    ASSERT_TRUE(Comes());
    // The mode changes only once the angel is there, so what fails is the advert asked for on
    // closing and not the visit itself.
    driver->device.advertMode = mode;
    Wait(1);
    Tap("angelUI/btnClose");
    Wait(2);
    EXPECT_FALSE(AngelMgr::ins->isAngelOpen());
    EXPECT_TRUE(Q_AdController::Instance->onInterstitialClose.IsEmpty());
    EXPECT_EQ(Player::Money.Get(), 2000);
    // With adverts back the angel must return in the same session, which shows that the failed
    // visit left nothing blocked.
    driver->device.advertMode = AdvertMode::Fill;
    EXPECT_TRUE(Comes());
  }
}

}  // namespace
}  // namespace drophop
