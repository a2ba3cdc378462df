/*
 * Checks the advert controller against a simulated device that can fill, withhold, fail or skip an
 * advert. Video builds a request whose callbacks write to heard, so a test can compare outcomes
 * and their order. The analytics and attribution records show what was reported along the way, and
 * Stages picks one kind of advert out of them. Time matters throughout: an advert runs for three
 * seconds, and pauses limit how soon an interstitial may follow.
 */
#include "player/player_data_manager.h"
#include "reward/data_manager.h"
#include "services/q_ad_controller.h"
#include "services/rewarded_video.h"
#include "support/services_scene.h"

namespace drophop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The three seconds of an advert and a little more, so that it has closed.
constexpr double WholeAdvert = 3.1;

class Adverts : public ServicesScene {
 protected:
  Adverts() {
    Launch();
    Wait(2);
  }

  RewardedVideo Video(const std::string& name) {
    // The name is copied into each callback, which may run long after this function has returned.
    const auto note = [this, name](const char* what) { return [=, this] { heard.push_back(name + " " + what); }; };
    return {name, "SignUI", note("ready"), note("no video"), note("complete"), note("error")};
  }

  // The stages that the attribution traces told of under a key, in order.
  std::vector<std::string> Stages(const char* key) const {
    std::vector<std::string> stages;
    for (const std::string& data : Data("attribution", "IronSourceTrack")) {
      // Rewarded videos and interstitials share one event and differ in the key, so traces without
      // it are skipped.
      if (const Json trace = Json::parse(data); trace.contains(key)) stages.push_back(trace[key]);
    }
    return stages;
  }

  Q_AdController& Controller() { return *Q_AdController::Instance; }

  std::vector<std::string> heard;
};

TEST_F(Adverts, AWatchedVideoPausesTheGameAndPaysOnce) {
  Video("sign").Show(*page);
  Wait(2.9);
  EXPECT_TRUE(Scene::IsSuspended());
  EXPECT_THAT(heard, IsEmpty());
  Wait(0.2);
  EXPECT_FALSE(Scene::IsSuspended());
  EXPECT_THAT(heard, ElementsAre("sign complete"));
  EXPECT_THAT(Stages("RV"), ElementsAre("Call", "Opened", "Started", "Ended", "Complete", "Closed"));
  EXPECT_THAT(
      Data("analytics", "ad_show_end"),
      ElementsAre(HasSubstr(
          R"("ad_id":"sign","ad_type":"RewardVideo","ad_scene":"SignUI","ad_income_single":"获得一次签到抽奖机会",)"
          R"("ad_income_type":"signGift","ad_income_nums":1,"is_watch_complete":true,"#duration":3.0)")));
  EXPECT_EQ(DataManager::GetDailyDataByDateNow().video_count, 1);
  EXPECT_EQ(PlayerDataManager::DlTotal_ad_count.Get(), 1);
}

TEST_F(Adverts, AVideoWithoutItsRewardIsNotPaidByTheNextOne) {
  const Component& otherPage = scene->Root().Add<Component>();
  for (AdvertMode mode : {AdvertMode::Empty, AdvertMode::Fail, AdvertMode::Skip}) {
    heard.clear();
    device.advertMode = mode;
    Video("first").Show(*page);
    // With no video at all the error comes at once; the other two modes report it later.
    EXPECT_EQ(heard.size(), mode == AdvertMode::Empty);
    Wait(WholeAdvert);
    device.advertMode = AdvertMode::Fill;
    Video("second").Show(otherPage);
    Wait(WholeAdvert);
    EXPECT_THAT(heard, ElementsAre("first error", "second complete"));
  }
  // Three rounds with two requests each, of which only the second was completed.
  EXPECT_EQ(PlayerDataManager::RvCompleteTimes.Get(), 3);
}

TEST_F(Adverts, AVideoDoesNotPlayOnInTheBackground) {
  Video("sign").Show(*page);
  Wait(1);
  Scene::Suspend(Suspension::Background);
  // One second has played. Ten seconds in the background must not count, so the reward comes after
  // another two.
  Wait(10);
  Scene::Resume(Suspension::Background);
  EXPECT_THAT(heard, IsEmpty());
  Wait(2.1);
  EXPECT_THAT(heard, ElementsAre("sign complete"));
}

TEST_F(Adverts, TheWaitEndsAtTheFirstStepWithAVideoOrAfterTheSixth) {
  Object& spinner = page->object.AddChild("spinner");
  struct Case {
    double emptyFor, endsAt;
    const char* outcome;
  };
  // The wait looks for a video in steps of half a second, six at most. A video that appears at 0.7
  // is found at 1, and one that appears at 3.1 comes too late.
  for (const auto& [emptyFor, endsAt, outcome] :
       {Case{0.7, 1, "wait ready"}, {2.7, 3, "wait ready"}, {3.1, 3, "wait no video"}}) {
    heard.clear();
    Video("wait").WaitAndShow(*page, spinner);
    double waited = 0;
    for (; heard.empty() && waited < 4; waited += Time::Delta) {
      EXPECT_TRUE(spinner.IsActive());
      device.advertMode = waited < emptyFor ? AdvertMode::Empty : AdvertMode::Fill;
      // A wait of zero advances one tick, which lets the device's mode change in the middle of the
      // wait.
      Wait(0);
    }
    EXPECT_NEAR(waited, endsAt, 0.04);
    EXPECT_THAT(heard, ElementsAre(outcome));
    EXPECT_FALSE(spinner.IsActive());
    EXPECT_EQ(spinner.rotation, 0);
    // A video that was found also plays to its end and adds a second entry; a wait that gave up
    // must stay silent.
    Wait(2 * WholeAdvert);
    EXPECT_EQ(heard.size(), emptyFor < 3 ? 2u : 1u);
  }
}

TEST_F(Adverts, EverySecondVideoReportsTheCentsGained) {
  // Reports fall after the second and fourth videos: 625 cents gained from nothing, then 325 less
  // 625, which is -300. The two reports skipped below came before these.
  for (int cents : {100, 625, 700, 325}) {
    PlayerDataManager::Money.Set(cents);
    Video("sign").Show(*page);
    Wait(WholeAdvert);
  }
  const auto reports = Data("attribution", "ProcessTrack");
  EXPECT_THAT(std::vector(reports.begin() + 2, reports.end()),
              ElementsAre(R"({"5-10":"[1]625"})", R"({"0-5":"[2]-300"})"));
}

TEST_F(Adverts, InterstitialsWaitUntilBothPausesHaveRunOut) {
  Wait(9);
  Video("sign").Show(*page);
  Wait(WholeAdvert + 10);
  Controller().ShowSlotInterstitialAd(EnumInterstitial::slotManchine);
  // The pause runs from the closing, so the advert's own length is added to the 30 seconds.
  Wait(WholeAdvert + 29.5);
  EXPECT_FALSE(Controller().canShowInterstitial);
  Wait(0.5);
  EXPECT_TRUE(Controller().canShowInterstitial);
  EXPECT_THAT(Stages("IV"), ElementsAre("Ready", "Call", "Opened", "ShowSuccess", "Closed", "Ready"));
  // The daily count takes in the video as well as the interstitial.
  EXPECT_EQ(DataManager::GetDailyDataByDateNow().ad_count, 2);
}

TEST_F(Adverts, InterstitialFailuresAreReportedAndLoadsRetried) {
  Controller().onInterstitialError.Add(page.Get(), [this] { heard.push_back("error"); });
  device.advertMode = AdvertMode::Empty;
  Wait(25);
  Controller().ShowBuyBallInterstitialAd(EnumInterstitial::BuyBall);
  EXPECT_THAT(Data("analytics", "cancelInterstital"), Contains(HasSubstr(R"("interstitialScene":"BuyBall")")));
  // In this mode loading succeeds and showing fails, so the retry reaches Ready before the second
  // call.
  device.advertMode = AdvertMode::Fail;
  Wait(15);
  Controller().ShowBuyBallInterstitialAd(EnumInterstitial::BuyBall);
  Wait(0);
  EXPECT_THAT(Stages("IV"), ElementsAre("LoadFailed", "LoadFailed", "Call", "Ready", "Call", "ShowFailed"));
  // The call with nothing loaded is reported as cancelled and raises no error; only the failed
  // show does.
  EXPECT_THAT(heard, ElementsAre("error"));
  // A show that failed starts no new pause.
  EXPECT_TRUE(Controller().canShowInterstitial);
}

TEST_F(Adverts, AnUnknownRewardKeyRepeatsTheLastDescription) {
  // The order of the rows matters, because the controller keeps the last description. An unknown
  // key is empty at first and repeats slotSpeedDown after SlowDown.
  for (const auto& [key, kind] : {std::pair{"unknown", ""},
                                  {"SlowDown", "slotSpeedDown"},
                                  {"unknown", "slotSpeedDown"},
                                  {"TurnplateEnter", ""}}) {
    EXPECT_EQ(Controller().GetRwardType(key).ad_income_type, kind) << key;
  }
}

}  // namespace
}  // namespace drophop
