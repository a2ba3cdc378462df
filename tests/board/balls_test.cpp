/*
 * Plays the board with real ball physics and checks where balls end, how long they take and what
 * becomes of them afterwards. DropSurvey gathers the statistics for the first test: Run drops
 * balls and steps the game, and Follow watches each ball until it turns inactive. The other tests
 * set up one situation each, often by moving a ball straight to the point of interest.
 */
#include <map>

#include "board/board_fixture.h"
#include "board/hud/collect_ball_ui.h"
#include "board/view/main_game_view.h"
#include "platform/core/random.h"

namespace drophop {
namespace {

using testing::ElementsAre;

// Drops balls at random places, at the pace of a held finger, and follows each to its end.
struct DropSurvey {
  std::vector<double> secondsToBottom;
  std::array<int, 3> holed{};
  // `escaped` counts ticks spent beyond the side walls, not balls, so one ball can add many. The
  // others count balls.
  int missed = 0, bombed = 0, escaped = 0, stuck = 0;

  void Run(Driver& driver, int drops) {
    constexpr int TicksPerDrop = 20, GiveUpTicks = 20 * TicksPerSecond;
    // After the last drop the loop runs on for 20 seconds, so that late balls can finish before
    // the rest are called stuck.
    for (int tick = 0; tick < drops * TicksPerDrop + GiveUpTicks; ++tick) {
      if (tick % TicksPerDrop == 0 && tick < drops * TicksPerDrop)
        BallManager::ins->DropBall(Random::Float(-5.4f, 5.4f));
      driver.Wait(Time::Delta);
      for (const Object* ball : BallManager::ins->object.Children()) Follow(*ball);
    }
    stuck = static_cast<int>(ticksFalling.size());
  }

  double Percentile(double share) {
    // Sorts in place, then truncates the index: with 200 times, a share of 0.5 gives 99.5 and so
    // entry 99. At least one time must have been recorded.
    std::ranges::sort(secondsToBottom);
    return secondsToBottom.at(static_cast<size_t>(share * static_cast<double>(secondsToBottom.size() - 1)));
  }

 private:
  void Follow(const Object& ball) {
    const bool isOnBoard = ball.position.y > BallController::ReleaseY;
    if (ball.IsActive()) {
      // Ticks count only above ReleaseY, but the entry is made in any case. Extracting it when the
      // ball turns inactive means that an idle pooled ball is counted once, and that a reused one
      // starts again from zero.
      ticksFalling[&ball] += isOnBoard;
      escaped += isOnBoard && std::abs(ball.position.x) > 5.12f;
    } else if (const auto ended = ticksFalling.extract(&ball)) {
      // A ball that ends this high never reached the holes, so it adds no time to the survey.
      if (ball.position.y > -4) {
        ++bombed;
        return;
      }
      // The cast turns a position into a hole index: -3.3 gives 0.5 and hole 0, 0 gives 1.5 and
      // hole 1, 3.3 gives 2.5 and hole 2.
      ++(ball.position.y <= BallController::EndY ? missed
                                                 : holed.at(static_cast<size_t>(ball.position.x / 3.3f + 1.5f)));
      secondsToBottom.push_back(ended.mapped() * double{Time::Delta});
    }
  }

  std::map<const Object*, int> ticksFalling;
};

// DROPHOP_DROPS asks for a longer survey.
TEST_F(Board, BallsComeDownInAFewSecondsAndReachEveryHole) {
  const char* asked = std::getenv("DROPHOP_DROPS");
  const int drops = asked ? std::atoi(asked) : 200;
  Open();
  CalmHoles();
  DropSurvey survey;
  survey.Run(*driver, drops);
  fmt::print(
      "{} drops: {:.1f} / {:.1f} / {:.1f} s (5th, 50th, 95th), slowest {:.1f} s; holes {} {} {}, missed {}, "
      "bombed {}; {} coins, {} cents\n",
      drops, survey.Percentile(0.05), survey.Percentile(0.5), survey.Percentile(0.95), survey.Percentile(1),
      survey.holed[0], survey.holed[1], survey.holed[2], survey.missed, survey.bombed, Player::Coin.Get(),
      Player::Money.Get());

  EXPECT_EQ(survey.stuck, 0);
  EXPECT_EQ(survey.escaped, 0);
  EXPECT_GT(survey.Percentile(0.1), 2.5);
  EXPECT_LT(survey.Percentile(0.9), 6.5);
  // With the usual 200 drops, each hole must take more than 13 balls, and more than 66 must miss.
  EXPECT_THAT(survey.holed, testing::Each(testing::Gt(drops / 15)));
  EXPECT_GT(survey.missed, drops / 3);
}

TEST_F(Board, ACrowdOfBallsDrainsFromAFieldOfGreyBlocks) {
  Open();
  CalmHoles();
  FillField(ObstacleType::entity);
  BallManager::ins->ScatterBalls(60);
  BallManager::ins->DropBall(25, BallType::Green);
  for (int i = 0; i < 10; ++i) BallManager::ins->DropZerOruz(Random::InUnitCircle() * 2.f);
  // The test takes a true result here as the sign that the field has drained.
  EXPECT_TRUE(WaitUntil([] { return BallManager::ins->IsHaveBallShow(); }, 30));
}

TEST_F(Board, AReusedBallIsLikeANewOne) {
  Open();
  FillField(ObstacleType::money);
  BallManager::ins->DropBall(2, BallType::Green);
  for (Object* ball : BallsInPlay()) ball->position = {ball->position.x * 6, -4.8f};
  Wait(1.5);
  EXPECT_EQ(CollectBallUI::ins->CollectBallCount(), 0) << "green balls never fill the bar";

  Object& ball = BallAt(Block(0).object.position + Vec2{0.1f, 0.7f});
  // Still two children, so BallAt was given one of the used green balls and not a new object.
  EXPECT_EQ(BallManager::ins->object.ChildCount(), 2u);
  Wait(0.1);
  EXPECT_EQ(Player::Money.Get(), 1) << "it is solid again";
  ball.position = {1.6f, -4.8f};
  Wait(3);
  EXPECT_EQ(CollectBallUI::ins->CollectBallCount(), 1) << "and white";
}

TEST_F(Board, AJetComesInWavesAndItsUnpooledBallsAreDestroyed) {
  Open();
  CalmHoles();
  FillField(ObstacleType::entity);
  BallManager::ins->DropBall(25, BallType::Green);
  // The 25 balls come as 10 at once, 10 after a second and 5 after two. The last five are the
  // unpooled ones, and the 20 children left at the end show that they were destroyed while the
  // pooled balls were kept.
  EXPECT_EQ(BallsInPlay().size(), 10u);
  Wait(1);
  EXPECT_EQ(BallsInPlay().size(), 20u);
  Wait(1);
  std::vector<float> lastWave;
  for (const Object* ball : BallsInPlay()) {
    if (!ball->Require<BallController>().isPooled) lastWave.push_back(ball->position.x);
  }
  EXPECT_THAT(lastWave, ElementsAre(0, 0.5f, -0.5f, 1, -1));

  ASSERT_TRUE(WaitUntil([] { return BallManager::ins->IsHaveBallShow(); }, 20));
  EXPECT_EQ(BallManager::ins->object.ChildCount(), 20u);
}

TEST_F(Board, ABallBalancedOnABlockHopsOff) {
  Open();
  FillField(ObstacleType::entity);
  // Directly above the centre and without speed, the ball has no sideways push of its own to roll
  // off.
  Object& ball = BallAt(Block(9).object.position + Vec2{0, 0.58f});
  ball.Require<Body>().SetVelocity({0, 0});
  EXPECT_TRUE(WaitUntil([&] { return !ball.IsActive(); }, 10));
}

TEST_F(Board, ATapBesideTheWallsOfAWideScreenDropsInsideThem) {
  Reset("{}", 1, {720, 960});
  Open();
  driver->Tap(Vec2{4, 500});
  ASSERT_EQ(BallsInPlay().size(), 1u);
  EXPECT_NEAR(BallsInPlay()[0]->position.x, -4.8, 0.1);
}

TEST_F(Board, TheHiddenBoardTakesItsLabelsAlongAndPlaysOn) {
  Open();
  CalmHoles();
  FillField(ObstacleType::coin);
  MainGameView::ins->HideDelay(0.5f);
  MainGameView::ins->Show();
  // Longer than the half second of HideDelay, so a hide that was still pending would show.
  Wait(1);
  EXPECT_TRUE(Sees("txtQty") && Sees("fireBtn")) << "showing cancels a pending hide";

  MainGameView::ins->Hide();
  BallManager::ins->DropBall(1.f);
  Wait(3);
  EXPECT_FALSE(Sees("txtQty") || Sees("fireBtn"));
  EXPECT_GT(Player::Coin.Get(), 0);
}

}  // namespace
}  // namespace drophop
