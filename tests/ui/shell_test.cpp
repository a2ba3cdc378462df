/*
 * Runs the launched game in simulated time and checks the pages around the board: loading screen,
 * welcome gift, transitions, cash-out hints, toasts and pooled effects. The tests wait to just
 * before and just after a moment at which something should change, then look at the screen, the
 * saved player values or the journal. A test that loops over several cases calls Reset for each
 * one, so that no case inherits the state of the last.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/kit/kit.h"
#include "platform/scene/scene.h"
#include "support/returning_player.h"
#include "ui/clip_popups.h"
#include "ui/display_currency.h"
#include "ui/effects/eff_node.h"
#include "ui/effects/elements.h"
#include "ui/tips_ui.h"

namespace drophop {
namespace {

using Shell = ReturningPlayer;

TEST_F(Shell, TheLoadingScreenClosesOnceByItsBarOrEarlierForAnAdvert) {
  for (const auto& [adverts, closesAt] : {std::pair{AdvertMode::Empty, 2.5}, {AdvertMode::Fill, 1.5}}) {
    Reset();
    driver->device.advertMode = adverts;
    Launch();
    // The two looks bracket the closing time: for 2.5 s the notice must be there at 2.3 s and gone
    // at 2.7 s.
    Wait(closesAt - 0.2);
    EXPECT_EQ(TextOf("txt_i"), "Vimbo Zeroruz is played for fun and pays no real money.");
    Wait(0.4);
    EXPECT_FALSE(Sees("txt_i"));
    // The long wait gives a second closing time to show up, since the count must be exactly one.
    Wait(15);
    EXPECT_EQ(std::ranges::count_if(Journaled("function_trigger"),
                                    [](const Json& event) { return event["trigger_from"] == "loadingOver"; }),
              1);
  }
}

TEST_F(Shell, TheWelcomeGiftIsPaidOnceEvenOnADoubleTapAndAnImmediateQuit) {
  Launch();
  Wait(4);
  // The place is looked up before the first tap, so the second tap lands there even if the button
  // is already leaving.
  const Vec2 button = driver->Locate("welcomeUI/btnClose").at;
  driver->Tap(button);
  driver->Tap(button);
  Quit();
  EXPECT_EQ(Player::Money.Get(), 1666);

  // With the wallet emptied again, the balance alone would allow the gift, so its absence must
  // come from the record that it was paid.
  Player::Money.Set(0);
  Launch();
  Wait(4);
  EXPECT_FALSE(Sees("welcomeUI/btnClose"));
}

TEST_F(Shell, TheWelcomeGiftIsOnlyForAnEmptyWallet) {
  // These are the two sides of the limit: 10 cents still counts as empty, 11 does not.
  for (const int cents : {10, 11}) {
    Reset();
    Player::Money.Set(cents);
    Launch();
    Wait(3);
    EXPECT_EQ(Sees("welcomeUI/btnClose"), cents == 10);
    EXPECT_EQ(UIManager::ins->GetAllUISecondPageClose(), cents != 10);
    UIManager::ins->CloseAllDialogUI();
    Wait(0.5);
    EXPECT_TRUE(UIManager::ins->GetAllUISecondPageClose());
  }
}

TEST_F(Shell, ATransitionEndsOnceHoweverOftenItHasPlayed) {
  Play();
  TransitionPopup& popup = *UIManager::ins->popups.vimbo2Pin;
  int replaced = 0, ends = 0;
  for (int round = 1; round <= 3; ++round) {
    popup.ShowOnce([&] { ++replaced; });
    Wait(1);
    // The second ShowOnce comes while the first still runs, and its callback takes the place of
    // the first, which is why replaced must stay 0.
    popup.ShowOnce([&] { ++ends; });
    ASSERT_TRUE(WaitUntil([&] { return ends >= round; }, 3.5));
    popup.Show();
    Wait(0.5);
    EXPECT_FALSE(popup.object.IsActive()) << "a popup that is fading out ignores Show";
    EXPECT_EQ(ends, round);
  }
  EXPECT_EQ(replaced, 0);
}

TEST_F(Shell, TheTransitionsCoverEveryShapeOfScreenWhenTheViewsSwitch) {
  constexpr Color Marker{0, 1, 0, 1};
  // One narrow and one wide screen, as a cover that fits one ratio can leave gaps at the other.
  for (const PixelSize& size : {PixelSize{90, 210}, {150, 200}}) {
    Reset("{}", 1, size);
    Play();
    // The green layer lies beneath the transitions. A corner pixel that is green is uncovered, so
    // 0 means full cover and 4 means that the transition has gone.
    kit::Group(kit::Layer("marker", 29), "marker").Add<Image>().color = Marker;
    const auto& popups = UIManager::ins->popups;
    for (const Handle<TransitionPopup>& popup : {Handle<TransitionPopup>(popups.pin2Vimbo), {popups.vimbo2Pin}}) {
      const auto openCorners = [&] {
        const Offscreen& picture = driver->Draw();
        const PixelSize last = size - 1;
        const PixelSize corners[] = {{0, 0}, {last.x, 0}, {0, last.y}, last};
        return std::ranges::count_if(corners, [&](PixelSize corner) {
          return picture.PixelAt(corner).g > 0.9f && picture.PixelAt(corner).r < 0.1f;
        });
      };
      popup->ShowOnce();
      Wait(TransitionPopup::CoveredAt);
      EXPECT_EQ(openCorners(), 0);
      Wait(2);
      EXPECT_EQ(openCorners(), 4);
    }
  }
}

TEST_F(Shell, TheCashOutHintsPlayOneAfterTheOther) {
  // The coins are 1,000 short of 5,000,000 and the money is 50 cents short of 100.00, which gives
  // the 1,000 and the 0.5 in the hints.
  Player::Coin.Set(4'999'000);
  Player::Money.Set(9950);
  Play();
  UIManager::ins->displayCurrency->ShowSmallCashOutTip();
  Wait(2);
  EXPECT_TRUE(SeesText("Need more 1,000 coin to cash out"));
  Wait(4);
  EXPECT_FALSE(SeesText("Need more 1,000"));
  EXPECT_TRUE(SeesText("Need more 0.5 coin to cash out"));
  Wait(2.1);
  EXPECT_FALSE(SeesText("Need more"));
  EXPECT_EQ(Journaled("showSmallCashOutTip").at(0)["showTimes"], 1);
}

TEST_F(Shell, ASecondToastGetsItsFullTime) {
  Play();
  UIManager::ins->tipsUI->Show("first", 3);
  Wait(2);
  UIManager::ins->tipsUI->Show("second", 3);
  // At 4.9 s the first toast's own end, at 3 s, is long past. The second, shown at 2 s, must last
  // until 5 s.
  Wait(2.9);
  EXPECT_EQ(TextOf("tipsUI/text"), "second");
  Wait(0.2);
  EXPECT_FALSE(Sees("tipsUI/text"));
}

TEST_F(Shell, HitValuesAndEffectsGoBackToTheirPools) {
  Play();
  Wait(3);
  Elements& elements = *GameManager::ins->elements;
  for (int round = 0; round < 2; ++round) {
    GameManager::ins->AddMoney(5, Vec2{1, 2});
    elements.psObstacleHit->Create<EffNode>().PlayOnceDestory(elements.object);
    Wait(0.7);
    EXPECT_TRUE(SeesText("+$0.05"));
    Wait(0.8);
    EXPECT_EQ(elements.moneyHitValue->Count(), 0);
    EXPECT_EQ(elements.psObstacleHit->Count(), 0);
  }
  // Two rounds have asked for a hit value, yet the pool holds one element, so the second round
  // reused the first one's.
  EXPECT_EQ(elements.moneyHitValue->GetElements().size(), 1u);
}

}  // namespace
}  // namespace drophop
