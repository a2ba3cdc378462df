// The client's life and its start-up chain.
#include "reward/reward_gift_sdk.h"

#include "foundation/cipher/common_util.h"
#include "foundation/events/qui_event_manager.h"
#include "foundation/helpers/log_sdk.h"
#include "platform/standins/host.h"
#include "platform/time/clock.h"
#include "reward/data_manager.h"
#include "reward/dialog/gift_card_dialog.h"
#include "reward/dialog/gift_money_ui.h"
#include "reward/server_clock.h"

namespace drophop {
namespace {

constexpr int LoginTipSeconds = 2;

std::string OwnDeviceId() {
  if (DataManager::UID.Get().empty()) DataManager::UID.Set(Host::DeviceId());
  LogSdk::LogError("device id {}", DataManager::UID.Get());
  return DataManager::UID.Get();
}

}  // namespace

Handle<RewardGiftSDK> RewardGiftSDK::Ins() {
  if (!ins) Log::Error("the scene has no RewardGiftSDK");
  return ins;
}

void RewardGiftSDK::Awake() {
  if (DataManager::InitComplete()) return object.Destroy();
  StartPlaySeconds = CurrentTimeSeconds();
  ins = this;
}

void RewardGiftSDK::Start() {
  if (DataManager::InitComplete()) return object.Destroy();
  DataManager::RCSdkVersion.Set(RewardVersion);
  DataManager::TransferOldData();
  const Settings& settings = Settings::Current();
  CommonKey = CommonUtil::Md5Sum(settings.application.identifier + settings.rewardServer.releaseKey);
}

void RewardGiftSDK::Init(Action initSuccessCallBack, const std::string& uid, const std::string& packageName) {
  if (DataManager::InitComplete()) return LogSdk::LogError("the reward service is initialised already");
  RewardGiftSDK& client = *Ins();
  if (initSuccessCallBack) client.InitSuccessCallBack = std::move(initSuccessCallBack);
  if (client.isStartingUp) return LogSdk::LogError("the reward service is starting already");
  client.isStartingUp = true;
  client.InitStartTime = CurrentTimeMillis();
  client.HandleGoogleAdId(uid.empty() ? OwnDeviceId() : uid);
  client.PackageName = packageName.empty() ? Settings::Current().application.identifier : packageName;
  LogSdk::LogError("package name {}", client.PackageName);
  client.StartRoutine(client.GetServerDateTime());
}

void RewardGiftSDK::HandleGoogleAdId(const std::string& deviceId) {
  DataManager::GoogleAdId.Set(deviceId);
  if (!deviceId.empty() || !rewardData) return;
  rewardData->code = CODE_BLOCK;
  AnnounceStatus(false);
}

Routine RewardGiftSDK::GetServerDateTime() {
  const ServerClockRequest request;
  co_await request.Done();
  if (request.Reply().IsError()) LogSdk::LogError("no server clock: {}", request.Reply().ErrorText());
  const std::optional<DateTime> time = request.Time();
  if (!time) {
    isStartingUp = false;
    co_return;
  }
  serverDateTime = time->DateText();
  LogSdk::LogError("server time {}", time->Text());
  StartRoutine(SyncData2Server());
}

void RewardGiftSDK::GetRewardData() { StartRoutine(GetRewardDataFromServer()); }

void RewardGiftSDK::HandleRewardOutcome(int64_t outcome) {
  GetDataErrorCode = outcome;
  DataManager::SetInitComplete(outcome == Succeeded);
  AnnounceStatus(outcome == Succeeded);
  RecordResponseTime();
  if (InitSuccessCallBack) InitSuccessCallBack();
}

void RewardGiftSDK::AnnounceStatus(bool isOpen) {
  QUIEventManager::Instance().DispatchUIEvent(enQUIEventID::Reward_Status_Change, {.bool_param1 = isOpen});
}

void RewardGiftSDK::ShowLog(bool show) { LogSdk::SetLogOn(show); }

void RewardGiftSDK::ShowMoneyUI(bool show) {
  if (GiftMoneyUI::instance) GiftMoneyUI::instance->ShowMoneyUI(show);
}

void RewardGiftSDK::DragMoneyUI(bool drag) {
  if (GiftMoneyUI::instance) GiftMoneyUI::instance->DragMoneyUI(drag);
}

void RewardGiftSDK::FBLoginBindAction(Action login) { Ins()->FBLoginEvent = std::move(login); }

void RewardGiftSDK::FBLoginSuccess(const std::string& fb_userId) {
  DataManager::FBUserId.Set(fb_userId);
  if (!GiftCardDialog::ins) return;
  GiftCardDialog::ShowTips("FaceBook Login Success", LoginTipSeconds);
  GiftCardDialog::ins->RefreshFBLoginState();
}

int64_t RewardGiftSDK::CurrentTimeMillis() { return Clock::Current().UtcMillis(); }

DateTime RewardGiftSDK::ConvertStringToDateTime(int64_t timeStamp) {
  return DateTime().AddSeconds(static_cast<double>(timeStamp + Clock::ZoneOffset(0)));
}

const ViceModel* RewardGiftSDK::FindViceModel(int moduleId) {
  const auto client = Ins();
  if (!client || !client->rewardData || client->rewardData->vice_model.empty()) {
    LogSdk::LogError("当前总数据为空，或副模块数据为空");
    return nullptr;
  }
  for (const auto& [id, model] : client->rewardData->vice_model) {
    if (id == std::to_string(moduleId)) return &model;
  }
  LogSdk::LogError("当前副模块{}不存在，请检查后台配置", moduleId);
  return nullptr;
}

bool RewardGiftSDK::CheckExist(int moduleId) {
  const ViceModel* model = FindViceModel(moduleId);
  if (!model) return false;
  const bool isUsable = !model->dollar.empty() && !model->probability.empty();
  if (!isUsable) LogSdk::LogError("module {} has no amounts or no probability", moduleId);
  return isUsable;
}

int RewardGiftSDK::GetViceModelProbability(int moduleId) {
  const ViceModel* model = FindViceModel(moduleId);
  return model ? model->GetProbability() : 0;
}

std::vector<int> RewardGiftSDK::GetViceModelProbabilityList(int moduleId) {
  std::vector<int> percents;
  if (const ViceModel* model = FindViceModel(moduleId)) {
    for (const auto& [key, percent] : model->probability) percents.push_back(percent);
  }
  return percents;
}

}  // namespace drophop
