#include "reward/reward_card_sdk_demo.h"

#include "foundation/helpers/log_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "reward/dialog/gift_card_dialog.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

std::string ModuleButton(int id) { return fmt::format("Btn_model{}", id); }

}  // namespace

void RewardCardSDK_Demo::Awake() {
  LogSdk::logIf = object.Find("Txt_Log")->Require<InputField>();
  OnTap("Btn_cleraLog", [] { LogSdk::logIf->SetText(""); });
}

void RewardCardSDK_Demo::Start() {
  RewardGiftSDK::ShowLog(true);
  RewardGiftSDK::Init([self = Handle(*this)] { self->RefreshModules(); });
  RewardGiftSDK::FBLoginBindAction([] { Q_SDK::ins->SocialLogin(); });
  RewardGiftSDK::ShowMoneyUI(true);
  RewardGiftSDK::DragMoneyUI(true);

  OnTap("Btn_ShowRewardCard", [] { GiftCardDialog::ShowCardDialog({}, 0); });
  for (int id = 1; id <= ModuleCount; ++id) {
    OnTap(ModuleButton(id), [this, id] {
      GiftCardDialog::ShowCardDialog({}, id);
      RefreshModules();
    });
  }
  OnTap("Btn_insertAd",
        [] { LogSdk::LogError("插屏视频展示次数：{}", RewardGiftSDK::RecordInterstitialAdShowSuccessTimes()); });
  OnTap("Btn_rewardAd", [] { LogSdk::LogError("激励视频展示次数：{}", RewardGiftSDK::RecordRewardAdSuccessTimes()); });
  object.Find("Txt_RewardVersion")->Require<Text>().text =
      fmt::format("Reward SDK Version：{}", RewardGiftSDK::RewardVersion);
}

void RewardCardSDK_Demo::OnTap(std::string_view child, Action action) const {
  object.Find(child)->Require<Button>().onClick.Add(this, std::move(action));
}

void RewardCardSDK_Demo::RefreshModules() const {
  for (int id = 1; id <= ModuleCount; ++id) {
    object.Find(ModuleButton(id))->Find("Value")->Require<Text>().text =
        RewardGiftSDK::CheckExist(id)
            ? fmt::format("+{}({}%)", RewardGiftSDK::FormatMoney(RewardGiftSDK::GetViceModelRewardValue(id)),
                          RewardGiftSDK::GetViceModelProbability(id))
            : "数据不存在";
  }
}

}  // namespace drophop
