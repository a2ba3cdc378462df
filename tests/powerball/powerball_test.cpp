/*
 * Follows the number draw from its script table to the saved match and the payout. The table tests
 * need no running game; the others go in through Enter, start a draw and look at it after chosen
 * waits. A draw has its number settled well before its animation is over, so the tests quit, kill
 * or leave on both sides of that moment. BlColorBallProgress counts the ticket numbers matched so
 * far, in order.
 */
#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/ui/canvas.h"
#include "powerball/bl_color_ball_game_ui.h"
#include "powerball/bl_color_ball_game_view.h"
#include "support/returning_player.h"

namespace drophop {
namespace {

using testing::HasSubstr;

class Powerball : public ReturningPlayer {
 protected:
  // From the tap on the play button until the next play is on offer.
  static constexpr double WholeDraw = 14.2;

  // The waits let the main view settle and then the change to the drum finish, so that btnPlay can
  // be tapped straight afterwards.
  void Enter() {
    Play();
    Wait(1);
    Tap("mainGameUI/btnPowerBall");
    Wait(4.6);
  }

  static BlColorBallGameView& Drum() { return *BlColorBallGameView::ins; }
  // Replaces the codes of the drum that is running, so it belongs after Enter and before the play
  // whose number it decides.
  static void Script(std::string_view codes) { Drum().blColorBallConfig = DrawScript(Table::FromText(codes)); }
};

TEST(DrumTables, CodesNameTicketNumbersOrAvoidThem) {
  const PlayerDataManager::Ticket ticket{5, 6, 7, 8, 9, 10};
  const DrawScript script(Table::FromText(R"(["A3", "a1", "M1", "M2", "R1"])"));
  // A3 is the third ticket number, 7, and R1 the last one, 10. The small letter in "a1" makes it
  // no code, which gives 0. Draw 99 lies past the end and repeats the last code.
  for (auto [draw, number] : {std::pair{0, 7}, {1, 0}, {4, 10}, {99, 10}}) {
    EXPECT_EQ(script.NumberOf(draw, ticket), number);
  }
  // M1 and M2 pick a number at random, so many tries are needed to show that they avoid the
  // ticket.
  for (int i = 0; i < 500; ++i) {
    EXPECT_THAT(ticket, testing::Not(testing::Contains(script.NumberOf(2, ticket))));
    EXPECT_THAT(script.NumberOf(3, ticket), testing::AllOf(testing::Ne(10), testing::Le(26)));
  }
}

TEST(DrumTables, EmptyOnesAreRefusedByName) {
  const auto refused = testing::ThrowsMessage<FatalError>(HasSubstr("json/Broken"));
  EXPECT_THAT([] { DrawScript(Table::FromText("[]", "json/Broken")); }, refused);
  EXPECT_THAT([] { ReadHitProbabilities(Table::FromText("{}", "json/Broken")); }, refused);
  EXPECT_THAT([] { ReadHitCoins(Table::FromText("{}", "json/Broken")); }, refused);
}

TEST_F(Powerball, TheShippedScriptCompletesTheTicketEvenAfterALostMatch) {
  const DrawScript script(Table::Load("json/BlColorBallConfig"));
  const Player::Ticket ticket{31, 32, 33, 34, 35, 7};
  // Starting at draw 1 stands for a player whose first draw was lost. The script must still bring
  // that number again later.
  for (const int firstDraw : {0, 1}) {
    size_t matched = 0;
    for (int draw = firstDraw; draw < 100 && matched < ticket.size(); ++draw) {
      // A number counts just when it is the next one open, so the matches have to come in the
      // ticket's order.
      matched += script.NumberOf(draw, ticket) == ticket[matched];
    }
    EXPECT_EQ(matched, ticket.size());
  }
}

TEST_F(Powerball, ADrawPaysAndMatchesAndAVideoBuysOneThatMisses) {
  Enter();
  Tap("blColorBallGameUI/btnPlay");
  for (int second = 0; second < 11; ++second) {
    Wait(1);
    // Tapped once a second during the draw, which must neither leave the view nor stop the draw.
    driver->Tap(Vec2{50, 906});  // on the back button
    for (const Object* ball : Drum().blColorBallPrefParent->Children()) EXPECT_LT(glm::length(ball->position), 3.1f);
  }
  Wait(2.4);
  const int earned = Player::Coin.Get();
  EXPECT_GT(earned, 1000);
  // The coins are paid as the balls fall, but the match is entered in the last moments of the
  // draw.
  EXPECT_EQ(Player::BlColorBallProgress.Get(), 0);
  Wait(2);
  EXPECT_EQ(Player::BlColorBallProgress.Get(), 1);
  EXPECT_EQ(Player::Coin.Get(), earned) << "the new drum's balls pay nothing as they fall";
  EXPECT_EQ(Journaled("unlock_key_powerball").size(), 1u);
  // The wait for the next free play is two hours and has just begun.
  EXPECT_THAT(TextOf("txtFreeCount"), HasSubstr("01:59:5"));

  Tap("blColorBallGameUI/btnFree");
  Wait(5);
  Tap("blColorBallGameUI/btnPlay");
  Wait(WholeDraw);
  EXPECT_EQ(Player::BlColorBallRunTimes.Get(), 2);
  // The play bought with a video has run but missed, so the count of plays rises and the progress
  // stays.
  EXPECT_EQ(Player::BlColorBallProgress.Get(), 1);
  EXPECT_EQ(Player::BlColorBallAdFreeTimes.Get(), 1);

  Tap("blColorBallGameUI/btnBack");
  Wait(5);
  EXPECT_EQ(GameManager::ins->currentGameViewType, GameViewType::MainGame);
  EXPECT_TRUE(Sees("signUIManager/btnRandom"));
  EXPECT_EQ(Drum().blColorBallPrefParent->ChildCount(), 0u);
}

TEST_F(Powerball, ADrawCutShortKeepsItsPlayUntilItHasDrawnItsNumberAndThenPaysItsMatch) {
  for (const bool isKilled : {false, true}) {
    for (const double after : {3.0, 9.0}) {
      SCOPED_TRACE(testing::Message() << (isKilled ? "killed " : "quit ") << after);
      Reset();
      Enter();
      // A script with the first ticket number makes the match certain, whatever the shipped table
      // says.
      Script(R"(["A1"])");
      Tap("blColorBallGameUI/btnPlay");
      Wait(after);
      // A kill gives the game no chance to save on its way out, so the draw must have been saved
      // when its number came.
      isKilled ? driver->Kill() : Quit();
      Launch();
      Wait(1);
      const bool hasDrawn = after > 7.5;
      // Before the number is drawn there is no wait and no play counted, so the player can play
      // again. Afterwards both are saved, and the new start enters the match.
      EXPECT_EQ(Player::BlColorBallCd.Get().empty(), !hasDrawn);
      EXPECT_EQ(Player::BlColorBallRunTimes.Get(), hasDrawn ? 1 : 0);
      EXPECT_EQ(Player::BlColorBallProgress.Get(), hasDrawn ? 1 : 0);
    }
  }
}

TEST_F(Powerball, TheFifthMatchBringsTheRedDrumAndTheSixthEndsThePlays) {
  Player::BlColorBallProgress.Set(4);
  Enter();
  Script(R"(["A5", "R1"])");
  // A5 is the last white number to match, so the second round must find the red drum.
  for (const auto before : {BlColorBallType::white, BlColorBallType::red}) {
    EXPECT_EQ(Drum().currentBlColorBallType, before);
    Tap("blColorBallGameUI/btnPlay");
    Wait(WholeDraw);
    // Skips the two hours until the next free play, and the short wait lets the game notice.
    driver->device.clock.Move(2 * 3600);
    Wait(0.1);
  }
  EXPECT_EQ(Player::BlColorBallProgress.Get(), 6);
  EXPECT_TRUE(SeesText("Ticket complete"));
  EXPECT_FALSE(Sees("blColorBallGameUI/btnPlay") || Sees("blColorBallGameUI/btnFree"));
  // Nothing goes on promising the jackpot of a ticket that has no number left to match.
  EXPECT_EQ(TextOf("blColorBallGameUI/title/goal"), "All six numbers matched!");
  EXPECT_FALSE(Sees("bigWin/plate/prize"));
}

TEST_F(Powerball, AQuitKeepsAMatchOnceTheScriptHasMovedOn) {
  for (auto [seconds, expected] : {std::pair{7.0, 0}, {8.0, 1}, {13.0, 1}, {15.0, 1}}) {
    Reset();
    Enter();
    Tap("blColorBallGameUI/btnPlay");
    Wait(seconds);
    Quit();
    EXPECT_EQ(Player::BlColorBallRunTimes.Get(), expected) << seconds;
    // Read without a new start, so the quit itself has to enter the match. It does so from 8 s on,
    // long before the draw would have entered it.
    EXPECT_EQ(Player::BlColorBallProgress.Get(), expected) << seconds;
  }
}

TEST_F(Powerball, ADrawThatEndsOutOfSightLeavesTheBoardFree) {
  Play();
  GameManager::ins->InBlColorBallGame("test", true);
  Wait(7);
  // Makes sure that a draw is really under way before the view is left.
  ASSERT_TRUE(Drum().isRun);
  GameManager::ins->InMainGame();
  Wait(WholeDraw);
  EXPECT_EQ(Player::BlColorBallProgress.Get(), 1);
  // A view that still caught the pointer after its draw would swallow the taps meant for the
  // board.
  EXPECT_FALSE(BlColorBallGameUI::ins->object.Require<CanvasGroup>().blocksRaycasts);
}

TEST_F(Powerball, TheCountersLeadAwayOnlyBetweenDraws) {
  Enter();
  const Vec2 coinCounter{110, 36};
  Tap("blColorBallGameUI/btnPlay");
  Wait(2);
  driver->Tap(coinCounter);
  Wait(WholeDraw);
  // The tap during the draw must be dropped, not kept until the draw is over.
  ASSERT_FALSE(Sees("redeemUI/btnClose"));
  driver->Tap(coinCounter);
  Wait(1);
  Tap("redeemUI/btnClose");
  Wait(1);
  EXPECT_EQ(GameManager::ins->currentGameViewType, GameViewType::MainGame);
  driver->Tap(coinCounter);
  Wait(1);
  EXPECT_TRUE(Sees("redeemUI/btnClose"));
}

TEST_F(Powerball, TheHintKeyNeedsItsSettingAndStopsAfterTheLastSlot) {
  for (const bool isAllowed : {false, true}) {
    // Doubled braces come out of fmt as single ones, and a bool is written as true or false, which
    // is valid JSON.
    Reset(fmt::format(R"({{"developer": {{"shortcuts": {}}}}})", isAllowed));
    Enter();
    // One press more than the ticket has numbers: the last one shows no hint and leaves the saved
    // step at 0 again.
    for (int press = 0; press <= TicketLength; ++press) {
      driver->PressKey("A");
      Wait(1);
      EXPECT_EQ(BlColorBallGameUI::ins->powerballTips->IsActive(), isAllowed && press < TicketLength) << press;
      Wait(4);
    }
    EXPECT_EQ(Player::PowerBallCashOutTipProcess.Get(), 0);
  }
}

TEST_F(Powerball, AnUnreadableWaitIsAFreePlayAndVideosStopAtTenADay) {
  // This text is no time, so it must not lock the player out; the play counts as free.
  Player::BlColorBallCd.Set("soon");
  Player::BlColorBallAdFreeDateTime.Set("2027-01-05");
  Player::BlColorBallAdFreeTimes.Set(10);
  Enter();
  Tap("blColorBallGameUI/btnPlay");
  ASSERT_TRUE(Drum().isRun);
  Wait(WholeDraw);
  EXPECT_FALSE(Sees("blColorBallGameUI/btnFree"));

  driver->device.clock.Move(86'400);
  // Set after the clock has moved, so a wait is running and a video is a way to play. The ten
  // videos belong to the day before and no longer count.
  Player::BlColorBallCd.Set(DateTime::Now().AddHours(1).Text());
  Wait(3);
  EXPECT_TRUE(Sees("blColorBallGameUI/btnFree"));
}

TEST_F(Powerball, TheTickerRemakesAnUnreadableListAndAgesItOnALaterRun) {
  const PlayerPref<std::string> stored{"timeList"};
  stored.Set(R"(["yesterday"])");
  Enter();
  const Json first = Json::parse(stored.Get());
  ASSERT_EQ(first.size(), 15u);
  EXPECT_TRUE(SeesText("cashed out $10,000"));

  Quit();
  Enter();
  const Json second = Json::parse(stored.Get());
  ASSERT_EQ(second.size(), 15u);
  // The later run drops the first entry, so the second takes its place, and a smaller one ends the
  // list.
  EXPECT_EQ(second[0], first[1]);
  EXPECT_LT(second[14], first[14]);
  EXPECT_EQ(Player::TodayPowerballBarrageRefreshTimes.Get(), 2);
}

}  // namespace
}  // namespace drophop
