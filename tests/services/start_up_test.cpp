#include "foundation/cipher/common_util.h"
#include "foundation/helpers/log_sdk.h"
#include "platform/kit/kit.h"
#include "player/player_data_manager.h"
#include "reward/data_manager.h"
#include "services/attribution_start_up.h"
#include "services/notifications.h"
#include "services/q_sdk.h"
#include "support/services_scene.h"

namespace drophop {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using ServiceStartUp = ServicesScene;

constexpr int Day = 86'400;

TEST_F(ServiceStartUp, AFirstLaunchReportsInOrder) {
  PlayerDataManager::Coin.Set(7);
  PlayerDataManager::DropBallCount.Set(12);
  Launch();
  Wait(2);
  EXPECT_THAT(Names("analytics", "track"), ElementsAre("vanta_start", "NaturalSeconds"));
  EXPECT_THAT(Names("attribution", "event"),
              ElementsAre("ta_registration", "NumberOfStarts", "ProcessTrack", "ProcessTrack", "AppsFlyerTrack"));
  EXPECT_THAT(
      Data("analytics", "vanta_start"),
      ElementsAre(
          AllOf(HasSubstr(DataManager::UID.Get()),
                HasSubstr(R"("bundle_id":"drophop2d","coins_amount":7,"dollar_amount":0,"continuous_login_days":1)"))));
  EXPECT_THAT(Data("analytics", "userSetOnce"),
              ElementsAre(R"({"registeredVersion":"1.0.0"})", R"({"account_create_time":"2027-01-05"})",
                          R"({"last_login_time":"01/05/2027 10:00:00"})", R"({"UserNatural":"0"})",
                          R"({"UserNatural":"1"})", R"({"UserNatural":"2"})"));
  EXPECT_THAT(Data("analytics", "userAdd"), ElementsAre(R"({"dropBall":12})", R"({"total_active_days":1})"));
  EXPECT_EQ(PlayerDataManager::DropBallCount.Get(), 0);
}

TEST_F(ServiceStartUp, NoKeyOrPasswordReachesTheLogOrTheJournal) {
  device.settings.developer.showLog = true;
  device.settings.rewardServer.foreignUrl = "local://reader:PASSWORD@foreign";
  testing::internal::CaptureStderr();
  Launch();
  Wait(2);
  testing::internal::GetCapturedStderr();
  Log::SetVerbose(false);

  const Settings& settings = device.settings;
  const std::string written = log + profile.Read("journal.jsonl");
  EXPECT_THAT(written, AllOf(HasSubstr("user sync"), HasSubstr("local://reader:***@foreign/v2/user")));
  for (const std::string& key :
       {std::string("PASSWORD"), settings.rewardServer.releaseKey, settings.keys.adverts, settings.keys.attribution,
        settings.keys.usageAnalytics,
        CommonUtil::Md5Sum(settings.application.identifier + settings.rewardServer.releaseKey)}) {
    EXPECT_THAT(written, Not(HasSubstr(key)));
  }
}

TEST_F(ServiceStartUp, TheServiceLogRepeatsErrorsOnScreenWhileItIsOn) {
  Launch();
  scene->Build([this] { LogSdk::logIf = kit::InputField(page->object, "log", "", {}, {500, 100}); });
  LogSdk::LogError("unseen");
  LogSdk::SetLogOn(true);
  LogSdk::LogWarning("not repeated");
  LogSdk::LogError("{}", std::string(500, 'a'));
  LogSdk::LogError("{}", std::string(501, 'b'));
  EXPECT_EQ(LogSdk::logIf->GetText(), std::string(500, 'a') + "\r\n" + std::string(100, 'b') + "......\r\n");
}

TEST_F(ServiceStartUp, EachBracketIsReportedOnce) {
  struct Case {
    int cents, coins;
    std::vector<std::string> reports;
  };
  for (const auto& [cents, coins, reports] :
       {Case{499, 0, {R"({"money":"0~5"})", R"({"coin":"0~250000"})"}}, Case{0, 249'999, {}},
        Case{500, 5'000'000, {R"({"money":"5~10"})", R"({"coin":"5000000~∞"})"}},
        Case{-300, 4'999'999, {R"({"coin":"4750000~5000000"})"}}}) {
    PlayerDataManager::Money.Set(cents);
    PlayerDataManager::Coin.Set(coins);
    Launch();
    EXPECT_EQ(Data("attribution", "ProcessTrack"), reports);
  }
}

TEST_F(ServiceStartUp, EachMoneyMilestoneIsSentOnce) {
  Launch();
  for (int cents : {3799, 6500, 6600}) {
    PlayerDataManager::Money.Set(cents);
    Q_SDK::AfBurryPoint();
  }
  EXPECT_THAT(Data("attribution", "Af38Money"), ElementsAre(R"({"curMoney":"6500"})"));
  EXPECT_THAT(Data("attribution", "Af65Money"), ElementsAre(R"({"curMoney":"6500"})"));
  EXPECT_THAT(Data("attribution", "Af85Money"), IsEmpty());
}

TEST_F(ServiceStartUp, AReturnIsReportedOnDaysOneAndThree) {
  for (int day = 0; day <= 4; ++day, device.clock.Move(Day)) {
    Launch();
    EXPECT_EQ(Data("attribution", "D1RR user").size(), day == 1) << day;
    EXPECT_EQ(Data("attribution", "D3RR user").size(), day == 3) << day;
  }
}

TEST_F(ServiceStartUp, OnlyTheStatusOrganicCountsAsOrganic) {
  Launch();
  for (const auto& [data, isOrganic] : {std::pair{R"({"af_status":"ORGANIC"})", true},
                                        {R"({"af_status":"Non-organic"})", false},
                                        {R"({"af_status":1})", false},
                                        {"{}", false},
                                        {"[", false}}) {
    DataManager::Natural.Set(!isOrganic);
    Scene::Find<AppsFlyerObjectScript>()->onConversionDataSuccess(data);
    EXPECT_EQ(DataManager::Natural.Get(), isOrganic) << data;
  }
}

TEST_F(ServiceStartUp, RemindersStopForGoodAfterEightDaysAway) {
  Launch();
  const auto reminders = Data("notifications", "ZeroruzPush");
  ASSERT_EQ(reminders.size(), 16u);
  EXPECT_EQ(reminders.front(),
            R"({"title":"Vimbo Zeroruz","text":"Easy Game Easy Money.","fireTime":"2027-01-05 12:00:00"})");
  EXPECT_THAT(reminders.back(), HasSubstr("2027-01-12 18:00:00"));

  for (const auto& [secondsAway, count] : {std::pair{8 * Day - 5, 16u}, {8 * Day, 0u}, {0, 0u}}) {
    device.clock.Move(secondsAway);
    Launch();
    EXPECT_EQ(Data("notifications", "ZeroruzPush").size(), count);
  }

  Scene::Find<IOSPushData>()->SetIOSData("noon");
  Wait(15);
  EXPECT_THAT(Data("analytics", "ClickPush"), Contains(HasSubstr(R"("triggerType":"noon")")));
}

}  // namespace
}  // namespace drophop
