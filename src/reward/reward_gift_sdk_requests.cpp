// What crosses the wire: addresses, packages and the requests that carry them.
#include <nlohmann/json.hpp>

#include "foundation/cipher/common_util.h"
#include "foundation/helpers/log_sdk.h"
#include "platform/crypto/encoding.h"
#include "platform/text/json_text.h"
#include "platform/text/strings.h"
#include "reward/data_manager.h"
#include "reward/dialog/gift_card_dialog.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

// The server counts on every user sync to report a non-organic install.
constexpr bool DebugForceNoNatural = true;
constexpr int RetryTipSeconds = 2;

const std::string& Version() { return Settings::Current().application.version; }

}  // namespace

std::string RewardGiftSDK::Address(std::string_view getter, std::string_view path) {
  const auto& server = Settings::Current().rewardServer;
  const std::string address =
      fmt::format("{}{}", Ins()->country == Country::Foreign ? server.foreignUrl : server.chinaUrl, path);
  Log::Error("{}=={}", getter, WithoutPassword(address));
  return address;
}

std::string RewardGiftSDK::EncryptPackage(std::string_view json) const {
  if (json.empty()) {
    LogSdk::LogError("nothing to encipher");
    return "";
  }
  try {
    return ToBase64(CommonUtil::AESEncrypt(json, CommonKey, Settings::Current().rewardServer.iv));
  } catch (const std::runtime_error& error) {
    LogSdk::LogError("{}", error.what());
    return "";
  }
}

std::string RewardGiftSDK::DecryptString(std::string_view package) const {
  if (package.empty()) {
    LogSdk::LogError("nothing to decipher");
    return "";
  }
  const std::optional<std::string> bytes = FromBase64(package);
  if (!bytes) throw std::runtime_error("the package is not Base64");
  return std::string(Trim(CommonUtil::Byte2String(CommonUtil::AESDecrypt(*bytes, CommonKey))));
}

HttpRequest RewardGiftSDK::PackageGet(std::string url) const {
  return {.url = std::move(url), .headers = {{"X-Requested-With", PackageName}, {"Version", Version()}}};
}

HttpRequest RewardGiftSDK::PackagePost(std::string url, const Json& record) const {
  return {.method = HttpMethod::Post,
          .url = std::move(url),
          .headers = {{"X-Requested-With", PackageName},
                      {"Content-Type", "application/json"},
                      {"DeviceId", DataManager::GoogleAdId.Get()}},
          .body = EncryptPackage(JsonText(record))};
}

template <class Record>
bool RewardGiftSDK::ReadPackage(const HttpReply& reply, std::optional<Record>& record) const {
  try {
    const std::string opened = DecryptString(reply.body);
    const std::string_view text = Trim(std::string_view(opened).substr(0, opened.find_last_not_of('\0') + 1));
    LogSdk::LogError("status {}: {}", reply.status, text);
    const Json json = text.empty() ? Json() : ParseJson(text);
    if (!json.is_null()) record = json.get<Record>();
    return true;
  } catch (const std::exception& error) {
    Log::Error("the reward server's reply is unreadable: {}", error.what());
    return false;
  }
}

template <class Record>
int64_t RewardGiftSDK::Fetched(const HttpReply& reply, std::optional<Record>& record) const {
  if (reply.status != CODE_SUCCESS) {
    LogSdk::LogError("fetch failed: {}", reply.ErrorText());
    return reply.IsError() ? Failed : NoOutcome;
  }
  std::optional<Record> read;
  if (!ReadPackage(reply, read)) return NoOutcome;
  if (!read) return Failed;
  record = std::move(read);
  return Succeeded;
}

Routine RewardGiftSDK::SyncData2Server() {
  const Json record = CollectPostData();
  HttpRequest request = PackagePost(PostUrl(), record);
  LogSdk::LogError("user sync at {}: {} as {}", CurrentTimeSeconds(), JsonText(record), request.body);
  if (DebugForceNoNatural) DataManager::Natural.Set(false);
  request.headers.emplace_back("Version", Version());
  request.headers.emplace_back("IsNatural", BoolText(DataManager::Natural.Get()));
  const HttpCall call(std::move(request));
  co_await call.Done();

  isStartingUp = call.Reply().status == CODE_SUCCESS;
  std::optional<RetPostData> answer;
  if (!ReadPackage(call.Reply(), answer)) {
    isStartingUp = false;
    co_return;
  }
  if (answer) LogSdk::LogError("invitation code {}", answer->invite);
  switch (call.Reply().status) {
    case CODE_SUCCESS:
      CheckUserActiveDays();
      GetRewardData();
      Q_SDK::ins->PostNatural(DataManager::Natural.Get());
      break;
    case CODE_WARNING:
      LogSdk::LogError("the server has flagged this user");
      DataManager::ShowWarningUI.Set(true);
      AnnounceStatus(true);
      break;
    case CODE_BLOCK: LogSdk::LogError("the server has blocked this user"); break;
    default: LogSdk::LogError("user sync failed: {}", call.Reply().ErrorText());
  }
}

Routine RewardGiftSDK::GetRewardDataFromServer() {
  const HttpCall call(PackageGet(GetRewardDataUrl()));
  co_await call.Done();
  const int64_t outcome = Fetched(call.Reply(), rewardData);
  if (outcome == Succeeded && DataManager::HasGoogleAdid() && DataManager::GoogleAdId.Get().empty()) {
    LogSdk::LogError("without a device id the reward feature stays closed");
    rewardData->code = CODE_BLOCK;
  }
  isStartingUp = false;
  if (outcome != NoOutcome) HandleRewardOutcome(outcome);
}

void RewardGiftSDK::SyncGetRankingListData(OutcomeCallback callback) {
  StartRoutine(FetchRankingList(std::move(callback)));
}

Routine RewardGiftSDK::FetchRankingList(OutcomeCallback callback) {
  int64_t outcome = Succeeded;
  if (!rankingListData) {
    const HttpCall call(PackageGet(GetRankingListDataUrl()));
    co_await call.Done();
    outcome = Fetched(call.Reply(), rankingListData);
  }
  if (callback && outcome != NoOutcome) callback(outcome);
}

void RewardGiftSDK::SendWithDrawRequest(Action onSuccess) {
  if (std::exchange(isWithDrawing, true)) return;
  StartRoutine(WithDraw(std::move(onSuccess)));
}

Routine RewardGiftSDK::WithDraw(Action onSuccess) {
  const DrawPostData record{DataManager::Email.Get(), DataManager::Paypal.Get()};
  const HttpCall call(PackagePost(DrawUrl(), record));
  co_await call.Done();
  LogSdk::LogError("cash-out status {}", call.Reply().status);
  if (call.Reply().status != CODE_SUCCESS) {
    GiftCardDialog::ShowTips("Please try again.", RetryTipSeconds);
    isWithDrawing = false;
  } else if (onSuccess) {
    onSuccess();
  }
}

}  // namespace drophop
