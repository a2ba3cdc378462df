/*
 * Checks the advert page a player sees on top of the game: its countdown, its close button and the
 * message after a failure.
 */
#include <nlohmann/json.hpp>

#include "services/q_ad_controller.h"
#include "services/rewarded_video.h"
#include "support/game.h"

namespace drophop {
namespace {

using AdvertScreen = Game;

TEST_F(AdvertScreen, CountsDownAndGivesNoRewardWhenClosedEarly) {
  Launch();
  Wait(3);
  // The callbacks append, so a second or contradictory outcome would show in the text.
  std::string outcome;
  const RewardedVideo video{
      .from = "test", .onComplete = [&] { outcome += "paid"; }, .onError = [&] { outcome += "unpaid"; }};
  video.Show(*Q_AdController::Instance);
  Wait(1.2);
  EXPECT_EQ(TextOf("advert/countdown"), "2");
  Tap("advert/btnAdvert");
  EXPECT_EQ(Journaled("ad_click").back()["is_watch_complete"], false);
  Tap("advert/btnClose");
  EXPECT_FALSE(Sees("advert/btnClose"));
  EXPECT_EQ(outcome, "unpaid");
  // Closing early costs the reward but is no loading failure, so it must not claim one.
  EXPECT_FALSE(SeesText("Ads loading failed"));
}

TEST_F(AdvertScreen, TheFirstVideoEndsTheLoadingAndAFailedOneSaysSo) {
  driver->device.advertMode = AdvertMode::Fail;
  Launch();
  Wait(1.7);
  EXPECT_THAT(Journaled("function_trigger"), testing::SizeIs(1));
  // No callbacks are set here, so showing must cope with empty ones.
  RewardedVideo{.from = "test"}.Show(*Q_AdController::Instance);
  Wait(0.5);
  EXPECT_TRUE(SeesText("Ads loading failed, Please try again later."));
}

}  // namespace
}  // namespace drophop
