/*
 * Tests the reward service client and its stored data in a scene with services, without playing
 * through the game's pages. A launch starts a chain of requests: the organic check, the server
 * time, the user sync and the configuration, followed by a report. Tests put a reply in place for
 * one endpoint, run the chain and look at the announced statuses, the requests sent and the stored
 * values. Stored data survives a repeated launch, which the tests on day counts and on the older
 * balance rely on. Two tests replace the local server with a real loopback one.
 */
#include "foundation/cipher/common_util.h"
#include "foundation/events/qui_event_manager.h"
#include "platform/crypto/encoding.h"
#include "platform/standins/social_picture.h"
#include "reward/data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"
#include "support/loopback_server.h"
#include "support/services_scene.h"

namespace drophop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

class StatusListener : public Component {
 public:
  void Hear(const QUIEvent& event) { heard.push_back(event.m_eventParams.bool_param1); }
  std::vector<bool> heard;
};

class RewardClient : public ServicesScene {
 protected:
  // Gives the statuses that the chain announced.
  std::vector<bool> RunChain() {
    // The listener can be added only once the launch has made the page, and must be there before
    // the wait, during which the chain makes its announcements.
    Launch();
    auto& listener = page->object.Add<StatusListener>();
    QUIEventManager::Instance().AddUIEventListener(enQUIEventID::Reward_Status_Change, &listener,
                                                   &StatusListener::Hear);
    Wait(2);
    return listener.heard;
  }

  std::string Body(const std::string& endpoint) {
    // Going through c_str ends the text at the first zero byte, so padding after the JSON does not
    // reach the comparison.
    return device.rewardServer.Unpack(LastRequest(endpoint).body).c_str();
  }
  RewardGiftSDK& Client() { return *RewardGiftSDK::ins; }
};

TEST_F(RewardClient, TheChainOpensTheFeature) {
  EXPECT_THAT(RunChain(), ElementsAre(true));
  EXPECT_THAT(Requests(),
              ElementsAre("GET /v2/natural", "GET /time", "POST /v2/user", "GET /v2/config", "POST /v2/natural"));
  EXPECT_THAT(
      LastRequest("POST /v2/user").headers,
      ElementsAre(Pair("X-Requested-With", "org.example.drophop"), Pair("Content-Type", "application/json"),
                  Pair("DeviceId", DataManager::UID.Get()), Pair("Version", "1.0.0"), Pair("IsNatural", "False")));
  EXPECT_EQ(
      Body("POST /v2/user"),
      R"({"money":0,"reward_count":0,"interstitial_count":0,"video_count":0,"ad_count":0,"duration":0,"day_count":0,)"
      R"("day":{"client_response_duration":0,"client_request_times":0,"money":0,"reward_count":0,"interstitial_count":0,)"
      R"("video_count":0,"ad_count":0,"duration":0}})");
  EXPECT_TRUE(DataManager::InitComplete());
  EXPECT_EQ(Client().GetServiceEmail(), "support@example.org");
  // The body above still says 0 for client_request_times: the request is counted after the user
  // sync has been put together.
  EXPECT_EQ(DataManager::GetDailyDataByDateNow().client_request_times, 1);
  for (int id = 0; id <= 5; ++id) EXPECT_EQ(RewardGiftSDK::CheckExist(id), id >= 1 && id <= 4) << id;
}

// Made with md5sum and the openssl command, from the shipped identifier, release key and vector.
TEST_F(RewardClient, APackageIsExactlyWhatThePeerExpects) {
  Launch();
  EXPECT_EQ(Client().EncryptPackage(R"({"code":200,"natural":true})"),
            "AAECAwQFBgcICQoLDA0OD5olAcHafqUk8oCfqTwJSq8pURcWCKbC7Q8iwQA3TsX8");
}

TEST_F(RewardClient, TheSameChainRunsThroughLibcurlUnlessTheCertificateIsUntrusted) {
  // The listener's threads leave the device's clock alone.
  const auto answer = [this](const HttpRequest& request) {
    // The time is a fixed number and the user sync gets an empty record, so that for these two the
    // device's own answering code is not run on the listener's threads.
    if (request.url == "/time") return HttpReply{200, R"({"time":1799143200})"};
    return request.url == "/v2/user" ? Package("{}") : device.rewardServer.Answer(request);
  };
  const LoopbackServer plain(answer);
  device.settings.rewardServer.foreignUrl = plain.Url();
  EXPECT_THAT(RunChain(), ElementsAre(true));

  const LoopbackServer untrusted(answer, {"localhost", profile.Path("server.pem")});
  device.settings.rewardServer.foreignUrl = untrusted.Url();
  EXPECT_THAT(RunChain(), IsEmpty());
  EXPECT_EQ(DataManager::TimeNow(), "");
  // Nothing may turn up at the local server either: a refused certificate must not lead to a
  // second route.
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(RewardClient, ASlowServerStillGetsTheChainThrough) {
  const LoopbackServer slow([this](const HttpRequest& request) {
    if (request.url != "/time") return request.url == "/v2/user" ? Package("{}") : device.rewardServer.Answer(request);
    // The client's time limit has to be longer than these 25 seconds. The wait of 27 leaves two
    // for the rest of the chain.
    std::this_thread::sleep_for(std::chrono::seconds(25));
    return HttpReply{200, R"({"time":1799143200})"};
  });
  device.settings.rewardServer.foreignUrl = slow.Url();
  Launch();
  Wait(27);
  EXPECT_TRUE(DataManager::InitComplete());
}

TEST_F(RewardClient, TheChainWaitsForTheNetwork) {
  device.network.SetReachable(false);
  Launch();
  Wait(10);
  // Until the server has given a date there is no day to count under, so the advert is not
  // recorded.
  EXPECT_EQ(RewardGiftSDK::RecordRewardAdSuccessTimes(), 0);
  EXPECT_THAT(DataManager::AllDailyData(), IsEmpty());
  device.network.SetReachable(true);
  Wait(3);
  EXPECT_TRUE(DataManager::InitComplete());
}

TEST_F(RewardClient, OnlyAClearNoSwitchesTheOrganicCheckOff) {
  // Turning the check off takes HTTP status 200, code 200 and a natural value of false. Both
  // values may come as text in either case, but a 0 is not taken for false, and a missing value
  // leaves the check on.
  for (const auto& [reply, staysOn] : {std::pair{Package(R"({"code":200,"natural":false})"), false},
                                       {Package(R"({"code":"200","natural":"FALSE"})"), false},
                                       {Package(R"({"code":200,"natural":false})", 500), true},
                                       {Package(R"({"code":401,"natural":false})"), true},
                                       {Package(R"({"code":200,"natural":0})"), true},
                                       {Package(R"({"code":200})"), true},
                                       {HttpReply{200, "?"}, true}}) {
    replies["GET /v2/natural"] = reply;
    RunChain();
    EXPECT_EQ(Q_SDK::ins->NaturalSwitchStatus, staysOn) << reply.body;
  }
  EXPECT_THAT(Data("analytics", "NaturalSeconds"), IsEmpty()) << "only the first launch waits";
}

TEST_F(RewardClient, EachBadConfigurationEndsItsRequestAndNothingElse) {
  // Failed announces a single false, while None announces nothing. The vector built below has one
  // element or none accordingly.
  constexpr int64_t Failed = -1, None = -2;
  const std::string good = Package(R"({"code":200})").body;
  const std::string& iv = device.settings.rewardServer.iv;
  // An empty or null answer fails, whereas one that cannot be read, or has status 204, only ends
  // the request. 4294967496 is 2^32 + 200 and would pass for 200 if cut to 32 bits; the 100,000
  // nested brackets would exhaust the stack of a parser that recurses without a limit.
  const std::tuple<const char*, HttpReply, int64_t> cases[] = {
      {"no reply", {}, Failed},
      {"server error", {500, good}, Failed},
      {"empty body", {200, ""}, Failed},
      {"empty package", Package(""), Failed},
      {"null", Package("null"), Failed},
      {"other status", {204, good}, None},
      {"not Base64", {200, "<html>"}, None},
      {"cut short", {200, good.substr(0, 32)}, None},
      {"wrong key", {200, ToBase64(CommonUtil::AESEncrypt(R"({"code":200})", std::string(32, 'x'), iv))}, None},
      {"not a record", Package("[]"), None},
      {"wrong kind", Package(R"({"dollar":[1]})"), None},
      {"too large a number", Package(R"({"code":4294967496})"), None},
      {"deep", Package(R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"), None},
  };
  for (const auto& [name, reply, outcome] : cases) {
    SCOPED_TRACE(name);
    replies["GET /v2/config"] = reply;
    EXPECT_EQ(RunChain(), std::vector<bool>(outcome == Failed, false));
    EXPECT_EQ(Client().GetDataErrorCode, outcome);
    EXPECT_FALSE(DataManager::InitComplete() || Client().rewardData);
  }
}

TEST_F(RewardClient, TheUserSyncGoesByItsStatus) {
  for (const auto& [reply, isFlagged] : {std::pair{HttpReply{}, false},
                                         {Package("{}", 401), false},
                                         {Package("{}", 500), false},
                                         {HttpReply{200, "?"}, false},
                                         {HttpReply{403, ""}, true}}) {
    replies["POST /v2/user"] = reply;
    // Only status 403 announces something, a single true, and sets the warning. In each case the
    // chain stops at the user sync, and the day is not counted as active.
    EXPECT_EQ(RunChain(), std::vector<bool>(isFlagged, true));
    EXPECT_EQ(DataManager::ShowWarningUI.Get(), isFlagged);
    EXPECT_EQ(Requests().back(), "POST /v2/user");
    EXPECT_EQ(DataManager::UserActiveDays.Get(), 0);
  }
}

TEST_F(RewardClient, TheServerDateUsesTheZoneOf1970AndOutlives2038) {
  // This zone is one hour ahead of UTC in winter and two in summer. The winter hour applies all
  // year: 22:30 UTC on 1 July becomes 23:30 the same day, where summer time would already give 2
  // July. Half an hour later is midnight and the next date.
  const TimeZone summerTime("CET-1CEST,M3.5.0,M10.5.0/3");
  for (const auto& [body, date] : {std::pair{R"({"time":1814481000})", "2027-07-01"},  // 22:30 UTC
                                   {R"({"time":1814482800})", "2027-07-02"},
                                   {R"({"time":4102444800})", "2100-01-01"},
                                   {R"({"time":9223372036854775807})", ""},
                                   {R"({"time":"soon"})", ""},
                                   {"{}", ""},
                                   {"", ""}}) {
    replies["GET /time"] = {200, body};
    EXPECT_EQ(RunChain().empty(), *date == '\0');
    EXPECT_EQ(DataManager::TimeNow(), date);
  }
}

TEST_F(RewardClient, TheWinnersAreFetchedUntilTheyHaveArrivedOnce) {
  RunChain();
  std::vector<int64_t> outcomes;
  const auto ask = [&] {
    Client().SyncGetRankingListData([&](int64_t outcome) { outcomes.push_back(outcome); });
    Wait(0.1);
  };
  // The empty reply gives -1 and leaves the list unfetched, so the second call asks again. The
  // third is answered from the stored list, hence three outcomes but two requests.
  replies["GET /v2/winning"] = {200, ""};
  ask();
  replies.clear();
  ask();
  ask();
  EXPECT_THAT(outcomes, ElementsAre(-1, 0, 0));
  EXPECT_THAT(Requests(), Contains("GET /v2/winning").Times(2));
  EXPECT_EQ(Client().rankingListData->winning.at(1).name, "Demo Dan");
}

TEST_F(RewardClient, ACashOutIsSentOnceUnlessItFails) {
  RunChain();
  DataManager::Email.Set("a\"@example.org");
  DataManager::Paypal.Set("b@example.org");
  int successes = 0;
  // The second call comes before the first has its reply and must not send anything. Over three
  // rounds that leaves one failed request and one successful, and the last round sends none.
  const auto askTwice = [&] {
    for (int i = 0; i < 2; ++i) Client().SendWithDrawRequest([&] { ++successes; });
    Wait(0.1);
  };
  replies["POST /v2/cash"] = {500};
  askTwice();
  replies.clear();
  askTwice();
  askTwice();
  EXPECT_EQ(successes, 1);
  EXPECT_THAT(Requests(), Contains("POST /v2/cash").Times(2));
  EXPECT_EQ(Body("POST /v2/cash"), R"({"email":"a\"@example.org","pay_account":"b@example.org"})");
}

TEST_F(RewardClient, CountsAddUpOverTheDays) {
  RunChain();
  RewardGiftSDK::RecordRewardAdSuccessTimes();
  EXPECT_EQ(RewardGiftSDK::RecordRewardAdSuccessTimes(), 2);
  DataManager::ShowTimesOfDay.Set(4);
  // One day later the chain starts a new day, which clears ShowTimesOfDay. The interstitial is
  // recorded after that chain's sync, so a third chain is needed to send it: two videos from the
  // first day and one interstitial make three adverts over two days.
  device.clock.Move(86'400);
  RunChain();
  RewardGiftSDK::RecordInterstitialAdShowSuccessTimes();
  RunChain();
  EXPECT_THAT(Body("POST /v2/user"),
              testing::HasSubstr(R"("interstitial_count":1,"video_count":2,"ad_count":3,"duration":0,"day_count":2,)"));
  EXPECT_EQ(DataManager::UserActiveDays.Get(), 2);
  EXPECT_EQ(DataManager::ShowTimesOfDay.Get(), 0);
}

TEST_F(RewardClient, PlayMinutesCarryTheirSecondsAndIgnoreAClockMovedBack) {
  RunChain();
  // 148 seconds give two minutes with at least 28 seconds left over, which the next 40 turn into a
  // third. The step of -500 adds nothing. The steps forward add up to 238, and the two seconds
  // that RunChain waits complete the fourth minute. Time in the background does not count.
  for (const auto& [played, minutes] : {std::pair{148, 2}, {40, 3}, {-500, 3}, {50, 4}}) {
    device.clock.Move(played);
    Scene::Suspend(Suspension::Background);
    device.clock.Move(1000);
    Scene::Resume(Suspension::Background);
    EXPECT_EQ(DataManager::PlayTimes.Get(), minutes);
    EXPECT_EQ(DataManager::GetDailyDataByDateNow().duration, minutes);
  }
}

TEST_F(RewardClient, TheSocialLoginGivesALocalUserWithAPicture) {
  RunChain();
  Client().FBLoginEvent();
  const HttpCall picture({.url = std::string(SocialPicture::Host) + "/me/picture?width=200&height=200"});
  Wait(0);
  EXPECT_TRUE(DataManager::FBIsLogin());
  EXPECT_THAT(picture.Reply().body, StartsWith("\x89PNG"));
}

using RewardStore = ServicesScene;

TEST_F(RewardStore, OldAndUnreadableEntriesReadSoundly) {
  // A whole number is read as cents and one with a decimal point as dollars, so "12.5" becomes
  // 1250. Text, "nan" and amounts out of range read as 0 instead of failing.
  for (const auto& [text, cents] :
       {std::pair{"1250", 1250}, {"12.5", 1250}, {"0.53", 53}, {"lots", 0}, {"nan", 0}, {"1e30", 0}}) {
    TextPref("&& PMY %").Set(text);
    EXPECT_EQ(DataManager::GoldCoin.Get(), cents) << text;
  }
  for (const auto& [text, flag] : {std::pair{" TRUE ", true}, {"False", false}, {"yes", false}}) {
    TextPref("ti_qvu_jiao").Set(text);
    EXPECT_EQ(DataManager::HasSubmit.Get(), flag) << text;
  }
  // Reading unusable daily data also replaces it, so the stored text is a valid empty record
  // afterwards.
  for (const char* text : {"{", "[]", R"({"2027-01-05":3})", R"({"2027-01-05":{"money":"3"}})"}) {
    TextPref("dad").Set(text);
    EXPECT_THAT(DataManager::AllDailyData(), IsEmpty());
    EXPECT_EQ(TextPref("dad").Get(), "{}");
  }
}

TEST_F(RewardStore, TheOlderBalanceIsTakenOverOnce) {
  // The larger of the two balances wins: 1234 over 500, but 53 over 30. As a float 0.53 lies just
  // below its value, so cutting off instead of rounding would give 52. The second launch must
  // change nothing; adding the card count again would give 12 instead of 7.
  for (const auto& [dollars, cents, expected] : {std::tuple{12.34f, 500, 1234}, {0.53f, 0, 53}, {0.3f, 53, 53}}) {
    FloatPref("mei_qvu_qian").Set(dollars);
    DataManager::GoldCoin.Set(cents);
    DataManager::CardShowTimesOfTotal.Set(5);
    DataManager::GetMainRewardTimesOfTotal.Set(2);
    DataManager::SaveDailyDataByDateTime("2026-01-01", {});
    Launch();
    Launch();
    EXPECT_EQ(DataManager::GoldCoin.Get(), expected);
    EXPECT_EQ(DataManager::GetMainRewardTimesOfTotal.Get(), 7);
    EXPECT_THAT(DataManager::AllDailyData(), IsEmpty());
  }
}

}  // namespace
}  // namespace drophop
