#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handlers.h"
#include "platform/net/http.h"
#include "platform/scene/component.h"
#include "platform/storage/settings.h"
#include "platform/time/date_time.h"
#include "reward/reward_records.h"

namespace drophop {

// The client of the reward server. Once per launch it runs the start-up chain: device id, server clock, user sync,
// configuration. No request is repeated.
class RewardGiftSDK : public Component {
 public:
  static constexpr int CODE_SUCCESS = 200, CODE_BLOCK = 401, CODE_WARNING = 403;
  // The balance, in cents, from which each variant speaks of cashing out.
  static constexpr int ForeignCashOut = 10000, ChinaCashOut = 3000;
  static constexpr const char* RewardVersion = "7.1";
  // How a fetch ended.
  static constexpr int64_t NoOutcome = -2, Failed = -1, Succeeded = 0;
  using OutcomeCallback = std::function<void(int64_t outcome)>;

  static inline Handle<RewardGiftSDK> ins;
  // The same, with a line in the error log while there is none.
  static Handle<RewardGiftSDK> Ins();

  // Every cash feature asks this before it runs.
  static bool IsRewardClosed() { return false; }
  // Empty until the configuration has been read.
  std::string GetServiceEmail() const { return rewardData ? rewardData->email : ""; }

  // Starts the chain, unless it is under way. The callback runs when the configuration fetch has an outcome, good or
  // bad; without one, the callback of an earlier call is kept.
  static void Init(Action initSuccessCallBack = {}, const std::string& uid = "", const std::string& packageName = "");
  static void ShowLog(bool show);
  static void ShowMoneyUI(bool show);
  static void DragMoneyUI(bool drag);
  static void FBLoginBindAction(Action login);
  static void FBLoginSuccess(const std::string& fb_userId);

  // The device's clock, since 1970-01-01 00:00 UTC.
  static int64_t CurrentTimeMillis();
  static int64_t CurrentTimeSeconds() { return CurrentTimeMillis() / 1000; }
  // Local time by the zone's offset of 1970, so summer time never moves the server day.
  static DateTime ConvertStringToDateTime(int64_t timeStamp);

  // Each writes its address to the error log.
  static std::string GetServerDateTimeUrl() { return Address("GetServerDateTimeUrl", "/time"); }
  static std::string PostUrl() { return Address("PostUrl", "/v2/user"); }
  static std::string GetRewardDataUrl() { return Address("GetRewardDataUrl", "/v2/config"); }
  static std::string GetRankingListDataUrl() { return Address("GetRankingListDataUrl", "/v2/winning"); }
  static std::string DrawUrl() { return Address("DrawUrl", "/v2/cash"); }
  static std::string GetNaturalSwitchStatusUrl() { return Address("GetNaturalSwitchStatusUrl", "/v2/natural"); }
  static std::string PostSetNaturalUrl() { return Address("PostSetNaturalUrl", "/v2/natural"); }

  // Empty for an empty text and on a failure.
  std::string EncryptPackage(std::string_view json) const;
  // The zeros of the padding stay at the end. Throws `std::runtime_error` for a text that is not a package.
  std::string DecryptString(std::string_view package) const;

  void GetRewardData();
  // Fills `rankingListData`; after a success it is not fetched again. An unexpected status has no outcome.
  void SyncGetRankingListData(OutcomeCallback callback);
  // Ignored while a request is pending and after one has succeeded.
  void SendWithDrawRequest(Action onSuccess);

  // Secondary modules. Without the configuration or the module they give false, 0 or nothing.
  static const ViceModel* FindViceModel(int moduleId);
  static bool CheckExist(int moduleId);
  static int GetViceModelProbability(int moduleId);
  static std::vector<int> GetViceModelProbabilityList(int moduleId);
  static bool GetViceModelIsLimitCap(int moduleId);
  static std::vector<int> GetViceModelRewardValueList(int moduleId);

  // Reward cards. A module id of 0 or less means the main module; amounts are cents.
  static bool CheckRewardDataSuccess();
  bool IsShowRewardCard(int moduleId);
  // Whether the module's cards count against the daily limit.
  static bool IsLimited(int moduleId) { return moduleId <= 0 || GetViceModelIsLimitCap(moduleId); }
  bool IsReachedLimit() const;
  // A main card's amount is fixed from the first time that it is asked for until it is granted.
  int GetMainRewardValue();
  static int GetViceModelRewardValue(int moduleId);
  int GetCardValue(int moduleId) { return moduleId <= 0 ? GetMainRewardValue() : GetViceModelRewardValue(moduleId); }
  // The grants; each gives the amount.
  static int GetReward();
  static int GetViceModelReward(int moduleId);

  // Dollars with two decimals and thousands separators.
  static std::string FormatMoney(int cents);

  // Each gives today's new count, or 0 while the server date is unknown.
  static int RecordRewardAdSuccessTimes();
  static int RecordInterstitialAdShowSuccessTimes();
  static void CheckUserActiveDays();

  // Raises `Reward_Status_Change`.
  static void AnnounceStatus(bool isOpen);

  Country country = Country::Foreign;
  std::optional<GiftCard> rewardData;
  std::optional<RankingListData> rankingListData;
  std::string serverDateTime;  // "yyyy-MM-dd" at start-up; empty until the server's clock has answered
  int64_t GetDataErrorCode = NoOutcome;
  Action FBLoginEvent;

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  static std::string Address(std::string_view getter, std::string_view path);
  HttpRequest PackageGet(std::string url) const;
  HttpRequest PackagePost(std::string url, const Json& record) const;
  // False when the reply is not a package of that record. One that opens to nothing leaves the record as it is.
  template <class Record>
  bool ReadPackage(const HttpReply& reply, std::optional<Record>& record) const;
  // The outcome of a fetch; the record changes only on success.
  template <class Record>
  int64_t Fetched(const HttpReply& reply, std::optional<Record>& record) const;

  void HandleGoogleAdId(const std::string& deviceId);
  void HandleRewardOutcome(int64_t outcome);
  void RecordResponseTime() const;
  static PostData CollectPostData();

  // Nothing when the card is refused whatever the draw.
  std::optional<int> CardPercent(int moduleId) const;
  bool DrawCard(int percent);
  void Grant(int amount) const;

  Routine GetServerDateTime();
  Routine SyncData2Server();
  Routine GetRewardDataFromServer();
  Routine FetchRankingList(OutcomeCallback callback);
  Routine WithDraw(Action onSuccess);

  std::string PackageName;
  std::string CommonKey;
  Action InitSuccessCallBack;
  bool isStartingUp = false;     // the chain is under way, and its requests must not go out twice
  int64_t InitStartTime = 0;     // UTC milliseconds
  int64_t StartPlaySeconds = 0;  // UTC; when the running stretch of play began
  int64_t RemainSeconds = 0;     // played, and not yet counted as a minute
  bool isWithDrawing = false;
  int rewardCoin = 0;  // the main card's amount once chosen
  // Refusals in a row at one percentage.
  int missTimes = 0, missProbability = 0;
};

}  // namespace drophop
