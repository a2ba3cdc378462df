/*
 * Passes advert requests to `AdvertService`, and turns its callbacks into analytics events and
 * handler runs. A request stores its placement and scene in `from` and `fromScene`; the callbacks
 * read them later, so they describe the latest request. A video also sets `isRewardOwed`, which a
 * grant, a failed show or a close settles. Grants and closed interstitials start the pauses behind
 * `canShowInterstitial`.
 */
#include "services/q_ad_controller.h"

#include <fmt/core.h>

#include "foundation/helpers/enum_names.h"
#include "platform/standins/advert_service.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/progress_report.h"
#include "services/q_sdk.h"
#include "services/reward_types.h"
#include "ui/loading_ui.h"
#include "ui/tips_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

constexpr float InterstitialPauseSeconds = 30;
constexpr float ReloadSeconds = 15;
constexpr float FailureTipSeconds = 3;
constexpr std::string_view Video = "RewardVideo", Interstitial = "Interstitial";

Properties Income(const Q_AdController::RewardType& reward, const Properties& more = {}) {
  Properties income{{"ad_income_single", reward.ad_income_single},
                    {"ad_income_type", reward.ad_income_type},
                    {"ad_income_nums", reward.ad_income_nums}};
  // The three income properties come first, and the caller's extras follow in their order.
  income.insert(income.end(), more.begin(), more.end());
  return income;
}

void Trace(std::string_view key, std::string_view value) { Q_SDK::EventLog(EVENTLOG::IronSourceTrack, key, value); }

void TraceError(std::string_view key, const AdvertError& error) {
  Trace(key, fmt::format("[{}]{}", error.code, error.description));
}

void CloseLoadingScreen() {
  // Adverts can become ready while there is no UI, so the manager is checked first.
  if (UIManager::ins) UIManager::ins->screens.loadingUI->Close();
}

}  // namespace

void Q_AdController::Awake() { Instance = this; }

void Q_AdController::Init(const Action& callback) {
  AdvertService::ins->SetListener(*this, *this);
  // Runs as soon as the listener is handed over; it does not wait for an advert to load.
  if (callback) callback();
}

void Q_AdController::OnApplicationPause(bool paused) { AdvertService::ins->SetPaused(paused); }

bool Q_AdController::IsRewardedVideoReady() const { return AdvertService::ins->IsVideoAvailable(); }

void Q_AdController::ShowRewardVideoAd(std::string placement, std::string rewardKey) {
  isAdAction = true;
  // Stored before the first report, because `TraceVideo`, `SendAdEvent` and the handlers all read
  // these two members.
  from = std::move(placement);
  fromScene = std::move(rewardKey);
  TraceVideo("Call");
  SendAdEvent("ad_watch_confirm", Video, Income(GetRwardType(fromScene)));
  // The error handlers run inside this call, so a requester must attach them before asking.
  // `isRewardOwed` is not set on this path.
  if (!IsRewardedVideoReady()) return FailVideo();
  // Set before `Show`, so that a callback arriving during that call already finds the debt.
  isRewardOwed = true;
  AdvertService::ins->Show(AdvertKind::Video);
}

// The result refers to the `rewardType` member, and the next call may overwrite it. `Income`
// copies the values at once. A known key whose amount is unavailable does replace the member, with
// a blank description.
const Q_AdController::RewardType& Q_AdController::GetRwardType(std::string_view rewardKey) {
  if (auto described = DescribeReward(rewardKey)) rewardType = *std::move(described);
  return rewardType;
}

void Q_AdController::OnVideoAvailabilityChanged(bool available) {
  if (available) CloseLoadingScreen();
}

void Q_AdController::OnVideoOpened() {
  // Cleared for each video, so a click before the end is reported as an incomplete watch.
  is_rewardVideo_watch_complete = false;
  // Starts the clocks here, so that the next events of these two names carry the seconds since the
  // video opened.
  Q_SDK::TaTimeEvent("ad_show_end");
  Q_SDK::TaTimeEvent("ad_click");
  SendAdEvent("ad_open", Video);
  SendVideoStage("RewardedVideoAdOpenedEvent");
  TraceVideo("Opened");
}

void Q_AdController::OnVideoStarted() {
  SendAdEvent("ad_start", Video);
  SendVideoStage("RewardedVideoAdStartedEvent");
  TraceVideo("Started");
  onRewardVideoShowed(from);
}

void Q_AdController::OnVideoClicked() {
  SendAdEvent("ad_click", Video,
              Income(GetRwardType(fromScene), {{"is_watch_complete", is_rewardVideo_watch_complete}, {"url", ""}}));
  SendVideoStage("RewardedVideoAdClickedEvent");
  TraceVideo("Clicked");
}

// The end of a video pays nothing. The requester is told of success only from `OnVideoRewarded`.
void Q_AdController::OnVideoEnded() {
  isSeeAdOver = true;
  is_rewardVideo_watch_complete = true;
  SendAdEvent("ad_show_end", Video, Income(GetRwardType(fromScene), {{"is_watch_complete", true}}));
  SendVideoStage("RewardedVideoAdEndedEvent");
  TraceVideo("Ended");
  Q_SDK::EventLog("RV");
}

void Q_AdController::OnVideoRewarded() {
  isSeeAdOver = true;
  SendAdEvent("ad_reward", Video);
  SendVideoStage("RewardedVideoAdRewardedEvent");
  is_rewardVideo_watch_complete = true;
  GrantReward();
  TraceVideo("Complete");
}

// Settles the debt first, so the close that follows does not run the error handlers as well.
// `ProgressReport::AfterVideo` comes after the complete handlers because it reads the player's
// money, and so includes what they paid during the call.
void Q_AdController::GrantReward() {
  isRewardOwed = false;
  PauseInterstitials(RewardCDTimer, InterstitialCDTimer);
  PlayerDataManager::DlTotal_ad_count.Add(1);
  PlayerDataManager::CoinTotal_ad_count.Add(1);
  AdClickEvent("RV");
  onRewardVideoComplete(from);
  RewardGiftSDK::RecordRewardAdSuccessTimes();
  ProgressReport::AfterVideo();
}

// After a grant only the close handlers run; without one the error handlers follow them.
// `std::exchange` clears the debt before the error handlers run, so a new request made by one of
// them keeps its own debt.
void Q_AdController::OnVideoClosed() {
  isSeeAdOver = true;
  SendAdEvent("ad_close", Video);
  SendVideoStage("RewardedVideoAdClosedEvent");
  TraceVideo("Closed");
  onRewardVideoClose(from);
  // Closed early. Left attached, the requester's handlers would be paid by somebody else's video.
  if (std::exchange(isRewardOwed, false)) onRewardVideoError(from);
}

void Q_AdController::OnVideoShowFailed(const AdvertError& error) {
  // `FailVideo` tells the requester below. With the debt cleared, a later close cannot tell it a
  // second time.
  isRewardOwed = false;
  SendAdEvent("ad_showFail", Video,
              {{"ad_falie_num", fmt::format("激励展示失败:【{}】{}", error.code, error.description)}});
  SendVideoStage("RewardedVideoAdShowFailedEvent");
  FailVideo();
  TraceVideo("ShowFail");
  TraceError("RvShowFailCode", error);
}

// Shared by a request that finds no video and by a video that fails to show. The handlers run even
// when there is no UI to carry the tip.
void Q_AdController::FailVideo() {
  onRewardVideoError(from);
  if (UIManager::ins) UIManager::ins->tipsUI->Show("Ads loading failed, Please try again later.", FailureTipSeconds);
}

bool Q_AdController::IsInterstitialVideoReady() const { return AdvertService::ins->IsInterstitialReady(); }

void Q_AdController::loadInterstitial() {
  // Does nothing while one is ready, so repeated calls are harmless.
  if (!IsInterstitialVideoReady()) AdvertService::ins->LoadInterstitial();
}

void Q_AdController::ShowInterstitial(EnumInterstitial place, std::string sceneText) {
  const std::string placement = NameOf(place);
  Q_SDK::EventLog(placement, "IV", "Call");
  Q_SDK::TaEventLog("shouldShowInterstitial", {{"interstitialScene", placement}});
  // Without a ready interstitial a cancel event is sent, but the reports further down still count
  // the request.
  if (IsInterstitialVideoReady()) {
    AdvertService::ins->Show(AdvertKind::Interstitial);
  } else {
    Q_SDK::TaEventLog("cancelInterstital", {{"interstitialScene", placement}});
  }
  if (DebugLogPage::ins) DebugLogPage::ins->adText->text = "插屏\n" + placement;
  from = placement;
  fromScene = std::move(sceneText);
  // The empty reward keeps the income properties in the event, with two empty texts and 0.
  SendAdEvent("ad_watch_confirm", Interstitial, Income({}));
  Trace("IV", "Call");
  Trace("IV_From", "Call_" + placement);
}

void Q_AdController::OnInterstitialReady() {
  is_Interstitial_watch_complete = false;
  CloseLoadingScreen();
  Trace("IV", "Ready");
}

void Q_AdController::OnInterstitialLoadFailed(const AdvertError& error) {
  is_Interstitial_watch_complete = false;
  // A failed retry comes back here and schedules another, so loading is tried again 15 seconds
  // after each failure.
  Timer::Schedule(*this, ReloadSeconds, [this] { loadInterstitial(); });
  Trace("IV", "LoadFailed");
  TraceError("IVLoadFailCode", error);
}

void Q_AdController::OnInterstitialOpened() {
  is_Interstitial_watch_complete = false;
  SendAdEvent("ad_open", Interstitial);
  Trace("IV", "Opened");
  Q_SDK::EventLog("INT");
}

void Q_AdController::OnInterstitialShowSucceeded() {
  is_Interstitial_watch_complete = false;
  RewardGiftSDK::RecordInterstitialAdShowSuccessTimes();
  Trace("IV", "ShowSuccess");
}

void Q_AdController::OnInterstitialClicked() {
  SendAdEvent("ad_click", Interstitial,
              Income({}, {{"is_watch_complete", is_Interstitial_watch_complete}, {"url", ""}}));
  Trace("IV", "Clicked");
}

void Q_AdController::OnInterstitialClosed() {
  is_Interstitial_watch_complete = true;
  SendAdEvent("ad_close", Interstitial);
  AdClickEvent("RV");
  onInterstitialClose();
  // The pause begins when the interstitial closes, not when it opens. The next one is loaded at
  // once, so it can be ready before the pause is over.
  PauseInterstitials(InterstitialCDTimer, RewardCDTimer);
  loadInterstitial();
  Trace("IV", "Closed");
}

// No pause begins here: only a granted video or a closed interstitial calls `PauseInterstitials`.
void Q_AdController::OnInterstitialShowFailed(const AdvertError& error) {
  is_Interstitial_watch_complete = false;
  SendAdEvent("ad_showFail", Interstitial,
              {{"ad_falie_num", fmt::format("插屏展示失败:【{}】{}", error.code, error.description)}});
  onInterstitialError();
  Trace("IV", "ShowFailed");
  TraceError("IVShowFailCode", error);
}

// Each kind of advert has its own 30-second timer, and the flag returns only when the other timer
// is no longer pending. With a video granted at 0 s and an interstitial closed at 20 s, the first
// timer fires at 30 s and changes nothing; the second lifts the pause at 50 s. `other` is captured
// by reference, so it must outlive the timer, as the two members passed here do.
void Q_AdController::PauseInterstitials(Timer& own, const Timer& other) {
  canShowInterstitial = false;
  // A second advert of the same kind restarts the 30 seconds instead of leaving two callbacks
  // running.
  own.Cancel();
  own = After(InterstitialPauseSeconds, [this, &other] {
    if (!other.IsPending()) canShowInterstitial = true;
  });
}

void Q_AdController::ShowOfferwall(std::string placement) {
  Log::Info("offerwall from {}", placement);
  Trace("Ofw", "Call");
  // Moved last, since the log line above still needs the text. `fromScene` keeps the value of the
  // previous request.
  from = std::move(placement);
  AdvertService::ins->ShowOfferwall();
}

void Q_AdController::AdClickEvent(std::string_view eventName) { Q_SDK::EventLog(eventName, "ad click", "user"); }

void Q_AdController::SendAdEvent(std::string_view name, std::string_view adType, const Properties& more) const {
  Properties properties{{"ad_id", from}, {"ad_type", adType}, {"ad_scene", fromScene}};
  properties.insert(properties.end(), more.begin(), more.end());
  Q_SDK::TaEventLog(name, properties);
}

void Q_AdController::SendVideoStage(std::string_view callback) const {
  Q_SDK::TaEventLog("triggerVideoFunc", {{"triggerType", fromScene}, {"curStage", callback}});
}

// Sends the stage twice: alone, and joined to the placement. Stage "Opened" from placement "shop"
// gives "Opened_shop".
void Q_AdController::TraceVideo(std::string_view stage) const {
  Trace("RV", stage);
  Trace("RV_From", fmt::format("{}_{}", stage, from));
}

}  // namespace drophop
