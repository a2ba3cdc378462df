/*
 * Checks how the game controller treats time and changes of view: balls earned while away, the
 * refill countdown, the server's date, the delayed departure of the board and the play time of
 * each view. The tests move the device clock for time away, and use Wait for time in play.
 */
#include <nlohmann/json.hpp>

#include "board/view/main_game_view.h"
#include "platform/ui/canvas.h"
#include "support/returning_player.h"

namespace drophop {
namespace {

using GameController = ReturningPlayer;

bool IsBoardInView() { return MainGameView::ins->view->position.x == 0; }

TEST_F(GameController, TimeAwayGivesBallsUpToTheFreeLimit) {
  struct Case {
    int stock, minutesAway, expected;
    size_t events;
  };
  // The results fit one ball per eight minutes, up to 30: 16 minutes turn 25 into 27, and 7
  // minutes add none but are still journaled. A stock above the limit is left alone, and a clock
  // set back gives neither balls nor an event.
  for (const auto [stock, minutesAway, expected, events] :
       {Case{25, 100, 30, 1}, {25, 16, 27, 1}, {25, 7, 25, 1}, {40, 100, 40, 0}, {25, -100, 25, 0}}) {
    Reset();
    Player::Ball.Set(stock);
    Play();
    Quit();
    driver->device.clock.Move(minutesAway * 60);
    Play();
    EXPECT_EQ(Player::Ball.Get(), expected) << minutesAway;
    EXPECT_EQ(Journaled("OfflineBalls").size(), events) << minutesAway;
    EXPECT_EQ(Player::PauseTime.Get(), "");
  }
}

TEST_F(GameController, TimeInTheBackgroundCountsButAnUnreadableTimeDoesNot) {
  Player::Ball.Set(10);
  Player::PauseTime.Set("last Tuesday");
  Play();
  EXPECT_EQ(Player::Ball.Get(), 10);
  EXPECT_EQ(Player::PauseTime.Get(), "");

  driver->SetFocus(false);
  driver->device.clock.Move(24 * 60);
  driver->SetFocus(true);
  EXPECT_EQ(Player::Ball.Get(), 13);
}

TEST_F(GameController, QuittingFromTheBackgroundKeepsTheTimeSpentThere) {
  Player::Ball.Set(10);
  Play();
  driver->SetFocus(false);
  driver->device.clock.Move(24 * 60);
  Quit();
  driver->device.clock.Move(16 * 60);
  Play();
  // The absence runs from the loss of focus: 24 + 16 = 40 minutes give 5 balls. Counted from the
  // quit, 16 minutes would give only 2.
  EXPECT_EQ(Player::Ball.Get(), 15);
}

TEST_F(GameController, TheRefillCountsDownAndStopsAtThirty) {
  Player::Ball.Set(28);
  Play();
  // Waits until the game clock reads 4.5, half a second from either change of the countdown. A
  // second later the refill has come, and the next one is 5 seconds off.
  Wait(4.5 - Time::Now());
  EXPECT_EQ(TextOf("txtBall"), "28");
  EXPECT_EQ(TextOf("txtBallCd"), "Next in: 1s");
  Wait(1);
  EXPECT_EQ(TextOf("txtBall"), "29");
  EXPECT_EQ(TextOf("txtBallCd"), "Next in: 5s");
  // Long enough for three refills, of which only one is taken.
  Wait(15);
  EXPECT_EQ(Player::Ball.Get(), 30);
  EXPECT_FALSE(Sees("txtBallCd"));
}

TEST_F(GameController, TheServersDateSurvivesAnUnreadableReply) {
  Play();
  std::string body = R"({"time": 1800000000})";
  driver->device.network.localServer = [&](const HttpRequest&) { return HttpReply{.status = 200, .body = body}; };
  // The reply arrives during the first wait, so it is the second call that returns the date it
  // brought. The server captures `body` by reference, so each new text below becomes its next
  // reply.
  const auto fetch = [&] {
    GameManager::ins->GetServerDateTime();
    Wait(0.2);
    const std::string date = GameManager::ins->GetServerDateTime();
    Wait(0.2);
    return date;
  };
  EXPECT_EQ(fetch(), "2027-01-15");
  body = "<html>";
  EXPECT_EQ(fetch(), "2027-01-15");
  body = R"({"time": 1800086400})";
  EXPECT_EQ(fetch(), "2027-01-16");
}

TEST_F(GameController, TheBoardLeavesBehindTheCurtainUnlessTheViewChangedMeanwhile) {
  Play();
  GameManager::ins->InBlColorBallGame("test", false);
  // The two checks, at 2.9 and 3.1 seconds, enclose the moment when the board leaves.
  Wait(2.9);
  EXPECT_TRUE(IsBoardInView());
  Wait(0.2);
  EXPECT_FALSE(IsBoardInView());
  EXPECT_EQ(UIManager::ins->effectCg->alpha, 0);

  Wait(2);
  GameManager::ins->InMainGame();
  GameManager::ins->InBlColorBallGame("test", false);
  Wait(1);
  GameManager::ins->InMainGame();
  // Well past the three seconds, so the departure set off by the second visit would have happened
  // by now.
  Wait(4);
  EXPECT_TRUE(IsBoardInView());
  EXPECT_EQ(UIManager::ins->effectCg->alpha, 1);
}

TEST_F(GameController, PlayTimeGoesToTheCurrentViewAndTheRedeemPageCountsAsTheBoard) {
  Play();
  GameManager& game = *GameManager::ins;
  game.InScratchCardUI();
  // Read after the board has been left, so that its seconds during the launch do not count.
  const int onBoard = Player::CumulativeZeroruzDuration.Get();
  // The waits end on half seconds, away from the tick: 2.5 counts as 2, 4.5 as 4 and 3.5 as 3.
  Wait(2.5);
  game.InBlColorBallGame("test", false);
  Wait(4.5);
  game.InMainGame();
  game.InRedeemUI();
  Wait(3.5);
  EXPECT_EQ(Player::CumulativeScratchCardDuration.Get(), 2);
  EXPECT_EQ(Player::CumulativePowerballDuration.Get(), 4);
  EXPECT_EQ(Player::CumulativeZeroruzDuration.Get(), onBoard + 3);
}

}  // namespace
}  // namespace drophop
