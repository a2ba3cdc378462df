// Starts the outside services, and then the reward service.
#include <nlohmann/json.hpp>

#include "foundation/helpers/log_sdk.h"
#include "platform/net/network.h"
#include "platform/standins/advert_service.h"
#include "platform/standins/social_network.h"
#include "platform/standins/usage_analytics.h"
#include "platform/text/json_text.h"
#include "platform/text/strings.h"
#include "player/player_data_manager.h"
#include "reward/data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/progress_report.h"
#include "services/q_ad_controller.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

constexpr float FirstInterstitialSeconds = 10;
constexpr float ConnectionPollSeconds = 3;

// The reward service has been started on this install before.
BoolPref rewardCardInitialized{"Qvu_RewardCardInitialized"};

void RecordFirstRun() {
  const std::string today = PlayerDataManager::ServerDay();
  // The day's text must parse, because `value()` is taken without a check. The three dates below
  // then share one starting moment.
  const DateTime midnight = DateTime::Parse(today).value();
  PlayerDataManager::UnlockLastPowerballTime.Set(midnight);
  PlayerDataManager::DlOneDollarTime.Set(midnight);
  PlayerDataManager::Coin1wTime.Set(midnight);
  Q_SDK::TaSetUserPropertiesOnce({{"account_create_time", today}});
}

// Runs at start-up and on each return to the foreground. Before initialization, activation is
// passed along as the callback of `Init`; afterwards it happens directly.
void ActivateSocialNetwork(const Tracked& owner) {
  if (SocialNetwork::IsInitialized()) return SocialNetwork::ActivateApp();
  SocialNetwork::Init(owner, SocialNetwork::ActivateApp);
}

// Only a well-formed reply with the code 200 can switch the check off. Either value may come as text.
bool SwitchesOrganicCheckOff(const HttpReply& reply) {
  try {
    const Json answer = ParseJson(RewardGiftSDK::Ins()->DecryptString(reply.body));
    // `at` throws for a missing key, and the handler below catches it. A code of 200 and a code of
    // "200" both give the same number.
    const auto textOf = [&](const char* key) {
      const Json& value = answer.at(key);
      return value.is_string() ? value.get<std::string>() : JsonText(value);
    };
    return ParseNumber<int>(textOf("code")) == RewardGiftSDK::CODE_SUCCESS && ParseBool(textOf("natural")) == false;
  } catch (const std::exception& error) {
    Log::Error("the organic switch is unreadable: {}", error.what());
    // An unreadable answer leaves the check on, so a first start goes on waiting for the flag.
    return false;
  }
}

}  // namespace

void Q_SDK::Awake() {
  ins = this;
  Log::SetVerbose(showLog);
}

void Q_SDK::Start() {
  if (PlayerDataManager::NewPlayer.Get()) RecordFirstRun();
  // Counts a day only while the day's number of starts is still 0, so that number must not be
  // raised before this line.
  if (PlayerDataManager::SameDayOpenTimes.Get() == 0) TaSetUserPropertiesAdd({{"total_active_days", 1}});
  TaSetUserPropertiesOnce({{"last_login_time", DateTime::Now().Text()}});

  const Settings& settings = Settings::Current();
  UsageAnalytics{.apiKey = settings.keys.usageAnalytics,
                 .versionName = settings.application.version,
                 .crashReporting = true,
                 .logging = showLog,
                 .verboseLog = true,
                 .messaging = true}
      .Start();
  AdvertService::ins->Init({.appKey = settings.keys.adverts, .trackNetworkState = true, .adaptersDebug = showLog});
  if (showLog) AdvertService::ins->ValidateIntegration();
  ActivateSocialNetwork(*this);
  // Three states: "0" while the flag is unknown, "1" for organic and "2" for not organic.
  TaSetUserPropertiesOnce({{"UserNatural", !DataManager::HasNatural() ? "0" : DataManager::Natural.Get() ? "1" : "2"}});

  // Runs alongside the rest of `Start`. Waiting for the network or the organic flag holds back the
  // reward service alone, not the adverts or the reports below.
  StartRoutine(SyncInitRewardCard());
  // `Instance` is set in the controller's `Awake`, which must have run by now. The listener is
  // attached before the first interstitial is requested.
  Q_AdController::Instance->Init();
  Timer::Schedule(*this, FirstInterstitialSeconds, [] { Q_AdController::Instance->loadInterstitial(); });
  EventLog(EVENTLOG::NumberOfStarts);
  ProgressReport::AtStartUp();
}

void Q_SDK::OnApplicationPause(bool paused) {
  AdvertService::ins->SetPaused(paused);
  // Only a return to the foreground activates the social network; going to the background does
  // not.
  if (!paused) ActivateSocialNetwork(*this);
}

// Brings up the reward service in order: network, organic flag, then `Init`. On an install that
// has got this far before, the flag is not waited for.
Routine Q_SDK::SyncInitRewardCard() {
  if (!Network::Current().IsReachable()) co_await StartPostThis();
  // Started without being awaited, so the loop below can watch for its answer and for the flag at
  // the same time.
  StartRoutine(SyncGetNaturalSwitchStatus());

  int secondsWaited = 0;
  // Any one of three things ends the wait: an earlier initialization, the switch turned off, or a
  // known flag. The loop has no time limit.
  while (!rewardCardInitialized.Get() && NaturalSwitchStatus && !DataManager::HasNatural()) {
    Log::Error("waiting for the organic flag");
    // Counts the pauses begun, not clock time. A flag that arrives during the third pause gives 3.
    ++secondsWaited;
    co_await Seconds(1);
  }
  // A start that did not have to wait sends neither event.
  if (secondsWaited > 0) {
    EventLog(EVENTLOG::AppsFlyerTrack, "NaturalSeconds", secondsWaited);
    TaEventLog("NaturalSeconds", {{"waitTime", std::to_string(secondsWaited)}});
  }
  // Saved before `Init` is called, so the next launch skips the wait even if the flag is still
  // unknown.
  rewardCardInitialized.Set(true);
  Log::Error("organic install: {}", DataManager::Natural.Get());

  // The reward test panel, where the scene has one, has set both switches and the completion itself.
  const bool hasTestPanel = Settings::Current().developer.rewardTestPanel;
  if (!hasTestPanel) RewardGiftSDK::ShowLog(showLog);
  RewardGiftSDK::Init();
  if (!hasTestPanel) RewardGiftSDK::DragMoneyUI(false);
  // Goes through `ins` when the login is requested, so the bound action captures no pointer to
  // this component.
  RewardGiftSDK::FBLoginBindAction([] { ins->SocialLogin(); });
}

// Waits for a network connection.
Routine Q_SDK::StartPostThis() {
  // Checks before pausing, so it returns at once when the network is there. Otherwise it looks
  // again every 3 seconds, for as long as it takes.
  while (!Network::Current().IsReachable()) {
    Log::Error("no network; the reward service waits");
    co_await Seconds(ConnectionPollSeconds);
  }
}

// The answer can only turn `NaturalSwitchStatus` from true to false. A failed request leaves it
// true, and nothing asks again in this launch. An answer that comes after the wait has ended no
// longer affects the start.
Routine Q_SDK::SyncGetNaturalSwitchStatus() {
  const std::string url = RewardGiftSDK::GetNaturalSwitchStatusUrl();
  const std::string& version = Settings::Current().application.version;
  Log::Error("asking {} for the organic switch of {} {}", WithoutPassword(url), PackageName(), version);
  // The call is a local of the routine, so it stays alive across the `co_await` until the reply
  // has been read.
  const HttpCall call({.url = url, .headers = {{"X-Requested-With", PackageName()}, {"Version", version}}});
  co_await call.Done();
  if (call.Reply().IsError()) {
    Log::Error("no organic switch: {}", call.Reply().ErrorText());
    co_return;
  }
  if (SwitchesOrganicCheckOff(call.Reply())) NaturalSwitchStatus = false;
  Log::Error("organic switch: {}", NaturalSwitchStatus);
}

void Q_SDK::PostNatural(bool natural) { StartRoutine(SyncPostNatural(natural)); }

// The flag travels in the "IsNatural" header, and no body is set. Only a reply with the status
// `Ok` is logged; any other outcome passes silently and is not retried.
Routine Q_SDK::SyncPostNatural(bool natural) {
  const std::string url = RewardGiftSDK::PostSetNaturalUrl();
  Log::Error("telling {} the organic flag {}", WithoutPassword(url), natural);
  const HttpCall call({.method = HttpMethod::Post,
                       .url = url,
                       .headers = {{"X-Requested-With", PackageName()},
                                   {"Content-Type", "application/json"},
                                   {"DeviceId", DataManager::GoogleAdId.Get()},
                                   {"Version", Settings::Current().application.version},
                                   {"IsNatural", BoolText(natural)}}});
  co_await call.Done();
  if (call.Reply().status == HttpReply::Ok) Log::Error("the server has the organic flag {}", natural);
}

void Q_SDK::SocialLogin() {
  SocialNetwork::LogIn(*this, "public_profile,email", [](const std::string& userId) {
    // An empty id means that no login took place. It is logged, and the reward service is not
    // called.
    if (userId.empty()) return LogSdk::LogError("User cancelled login");
    RewardGiftSDK::FBLoginSuccess(userId);
  });
}

}  // namespace drophop
