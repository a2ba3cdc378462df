#include "reward/dialog/gift_money_ui.h"

#include "reward/data_manager.h"
#include "reward/dialog/gift_card_dialog.h"
#include "reward/reward_gift_sdk.h"

namespace drophop {

void GiftMoneyUI::DragMoneyUI(bool drag) { object.GetOrAdd<DragUI>().SetEnabled(drag); }

void GiftMoneyUI::Awake() {
  instance = this;
  QUIEventManager::Instance().AddUIEventListener(enQUIEventID::Reward_Status_Change, this, &GiftMoneyUI::ShowMoney);
  BtnMoney->onClick.Add(this, &GiftCardDialog::ShowCardDetailDialog);
  btnWarning->onClick.Add(this, &GiftCardDialog::ShowCardDetailDialog);
  object.SetActive(false);
}

// The feature opens without a configuration only when the server has just flagged the user, who is then told at once.
void GiftMoneyUI::Start() {
  if (DataManager::InitComplete() || !DataManager::ShowWarningUI.Get()) return;
  Timer::Schedule(*this, 0.5f, &GiftCardDialog::ShowCardDetailDialog);
}

void GiftMoneyUI::ShowMoney(const QUIEvent& event) {
  UpdateCoin();
  object.SetActive(event.m_eventParams.bool_param1);
  UpdateStatus();
}

void GiftMoneyUI::UpdateStatus() {
  const bool isFlagged = DataManager::ShowWarningUI.Get();
  btnWarning->object.SetActive(isFlagged);
  moneyObj->SetActive(!isFlagged);
  if (!isFlagged) UpdateCoin();
}

void GiftMoneyUI::UpdateCoin() {
  if (DataManager::GoldCoin.Get() > RewardGiftSDK::ForeignCashOut)
    DataManager::GoldCoin.Set(RewardGiftSDK::ForeignCashOut);
  txtMoney->text = "$" + RewardGiftSDK::FormatMoney(DataManager::GoldCoin.Get());
}

}  // namespace drophop
