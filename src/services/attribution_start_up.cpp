/*
 * Starts analytics and attribution under one shared id, then turns their callbacks into the
 * player's `Natural` flag. Both components go through `IsOrganic` and `TakeDeepLink`, so they
 * write the same saved values, and among these callbacks the latest one decides. A deep link
 * clears the flag, but conversion data that arrives after it sets it anew.
 */
#include "services/attribution_start_up.h"

#include <nlohmann/json.hpp>

#include "foundation/helpers/log_sdk.h"
#include "platform/standins/attribution.h"
#include "platform/standins/product_analytics.h"
#include "platform/text/json_text.h"
#include "platform/text/strings.h"
#include "player/player_data_manager.h"
#include "reward/data_manager.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

TextPref firstOpenDate{"Q_FIRST_OPEN_TIME"};

void ReportRetention() {
  const DateTime now = DateTime::Now();
  // A stored text that is no date, as on the first start, is replaced by today's. The `value()`
  // below throws without a date, so it depends on this line.
  if (!DateTime::Parse(firstOpenDate.Get())) firstOpenDate.Set(now.Format("MM/dd/yyyy"));
  // Days run from midnight of the first day: a first start at 23:00 and another at 01:00 that
  // night are 25 hours from that midnight, which makes day 1.
  const int days = (now - DateTime::Parse(firstOpenDate.Get()).value().Date()).Days();
  if (days == 1) Q_SDK::EventLog("D1RR user", "d1rr", "user");
  if (days == 3) Q_SDK::EventLog("D3RR user", "d3rr", "user");
}

bool IsOrganic(const std::string& conversionData) {
  try {
    // A missing status reads as empty and so as not organic. Text that is not JSON, or a status
    // that is not a string, throws and ends as not organic too, with a log entry.
    return EqualsIgnoringCase(ParseJson(conversionData).value("af_status", ""), "organic");
  } catch (const std::exception& error) {
    LogSdk::LogError("unreadable conversion data: {}", error.what());
    return false;
  }
}

void TakeDeepLink() {
  PlayerDataManager::IsGetFbReturnData.Set(true);
  DataManager::Natural.Set(false);
}

}  // namespace

void AppsFlyerObjectScript::Start() {
  const std::string distinctId = ProductAnalytics::DistinctId();
  // The player is identified before the first event is sent.
  ProductAnalytics::Identify(distinctId);
  ProductAnalytics::EnableAutoTrack();
  Q_SDK::TaEventLog("vanta_start");
  Q_SDK::TaSetUserProperties({{"deviceId", ProductAnalytics::DeviceId()}});

  Attribution::Options options{.devKey = devKey, .isDebug = isDebug, .customerUserId = distinctId};
  // Without `getConversionData` no callback is handed over, so attribution does not report back
  // through these options.
  if (getConversionData) options.onConversionData = [this](const std::string& data) { onConversionDataSuccess(data); };
  Attribution::Start(*this, std::move(options));
  Q_SDK::EventLog("ta_registration", "ta_distinct_id", distinctId);
  ReportRetention();
}

void AppsFlyerObjectScript::onConversionDataSuccess(const std::string& conversionData) {
  DataManager::Natural.Set(IsOrganic(conversionData));
}

void AppsFlyerObjectScript::onConversionDataFail(const std::string& error) {
  // Only logged: `Natural` keeps its earlier value, whereas the failure callback of
  // `AppsFlyerTrackerCallbacks` clears it.
  Log::Info("onConversionDataFail {}", error);
}

void AppsFlyerObjectScript::onAppOpenAttribution(const std::string& attributionData) {
  Log::Info("onAppOpenAttribution {}", attributionData);
}

void AppsFlyerObjectScript::onAppOpenAttributionFailure(const std::string& error) {
  Log::Info("onAppOpenAttributionFailure {}", error);
}

void AppsFlyerObjectScript::FbDeepLinkCallback(const std::string&) { TakeDeepLink(); }

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
  DataManager::Natural.Set(IsOrganic(conversionData));
}

void AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError(const std::string&) {
  DataManager::Natural.Set(false);
}

void AppsFlyerTrackerCallbacks::FbDeepLinkCallback(const std::string&) { TakeDeepLink(); }

}  // namespace drophop
