/*
 * Creates the cash-out dialog and leads it from the card through the form and its confirmation to
 * the success panel. Two stored flags record how far the player has come, so a fresh copy can
 * resume there. The static handle to the open dialog is how late answers and toasts find the right
 * copy; Close clears it and Open sets it.
 */
#include "reward/dialog/gift_card_dialog.h"

#include "foundation/helpers/numbers.h"
#include "platform/ui/canvas.h"
#include "reward/data_manager.h"
#include "reward/dialog/gift_card_ui.h"
#include "reward/dialog/ranking_list_ui.h"
#include "reward/dialog/submit_panels.h"
#include "reward/reward_gift_sdk.h"
#include "ui/tips_ui.h"

namespace drophop {

// Starts with the panels hidden, so that only those shown by the routing below appear.
void GiftCardDialog::Awake() {
  for (const Handle<Component>& part : std::initializer_list<Handle<Component>>{cardUI, submitUI, configUI, successUI,
                                                                                warningUI, rankingListUI, tipsUI}) {
    part->object.SetActive(false);
  }
}

GiftCardDialog& GiftCardDialog::Open() {
  source->canvas->SetActive(true);
  ins = source->canvas->Instantiate(source->recipe, "GiftCardDialog").Require<GiftCardDialog>();
  ins->Show();
  return *ins;
}

void GiftCardDialog::ShowCardDetailDialog() {
  if (ins) return;
  GiftCardDialog& dialog = Open();
  // The warning outranks progress. After it, no submission means the card, a submission without
  // confirmation the form, and both the success panel.
  if (DataManager::ShowWarningUI.Get()) {
    dialog.ShowWarningUI();
  } else if (!DataManager::HasSubmit.Get()) {
    dialog.cardUI->Show(enumGiftCardType::CashOut_Money, dialog.Closer(), dialog.Closer(), 0);
  } else if (DataManager::HasSubmitConfig.Get()) {
    dialog.ShowSubmitSuccessUI();
  } else {
    dialog.ShowSubmitUI();
  }
}

// GetBonusCallback is dropped without being called when either early return is taken, so callers
// must not wait for it.
void GiftCardDialog::ShowCardDialog(Action GetBonusCallback, int viceModelId) {
  if (!RewardGiftSDK::CheckRewardDataSuccess()) return;
  // Counts the request for the main module even if no card follows.
  if (viceModelId <= 0) DataManager::CardProbabilityTimesOfTotal.Add(1);
  if (!RewardGiftSDK::ins->IsShowRewardCard(viceModelId)) return;

  DataManager::CardShowTimesOfTotal.Add(1);
  DailyData today = DataManager::GetDailyDataByDateNow();
  today.reward_count = SaturatingAdd(today.reward_count, 1);
  DataManager::SaveDailyDataByDateTime(DataManager::TimeNow(), today);

  // Closes the old dialog before opening the new one, because Open overwrites the handle to it.
  if (ins) ins->Close();
  GiftCardDialog& dialog = Open();
  const bool isUsedUp = RewardGiftSDK::IsLimited(viceModelId) && RewardGiftSDK::ins->IsReachedLimit();
  dialog.cardUI->Show(isUsedUp ? enumGiftCardType::Reach_Limited : enumGiftCardType::Get_Money,
                      std::move(GetBonusCallback), dialog.Closer(), viceModelId);
}

void GiftCardDialog::ShowTips(std::string_view message, int hideTime) {
  if (ins) ins->tipsUI->Show(message, static_cast<float>(hideTime));
}

void GiftCardDialog::Close() {
  object.Require<CanvasGroup>().interactable = false;
  BaseDialog::Close();
  // A dialog that has already been replaced must not clear the handle of its successor. OnDestroy
  // reads the same handle to decide whether the canvas stays active.
  if (ins.Get() == this) ins = nullptr;
}

void GiftCardDialog::RefreshFBLoginState() {
  cardUI->RefreshFBLoginState();
  rankingListUI->RefreshFBLoginState();
}

void GiftCardDialog::ShowSubmitUI() {
  cardUI->object.SetActive(false);
  submitUI->Show(Closer(), [this] { ShowConfirmation(); });
}

void GiftCardDialog::ShowConfirmation() {
  // Stored before the player confirms, so a dialog closed at this point reopens on the form and
  // not on the card.
  DataManager::HasSubmit.Set(true);
  submitUI->object.SetActive(false);
  const Action back = [this] {
    configUI->object.SetActive(false);
    submitUI->object.SetActive(true);
  };
  // The answer may find this dialog closed, or another one open.
  const Action send = [] {
    RewardGiftSDK::ins->SendWithDrawRequest([] {
      // Stored whether or not a dialog is open, so the next opening goes to the success panel.
      DataManager::HasSubmitConfig.Set(true);
      if (ins) ins->ShowSubmitSuccessUI();
    });
  };
  configUI->Show(back, send);
}

// Hides three panels because it can be reached from confirmation, on reopening, or when a late
// answer meets a newer dialog that shows its card.
void GiftCardDialog::ShowSubmitSuccessUI() {
  cardUI->object.SetActive(false);
  submitUI->object.SetActive(false);
  configUI->object.SetActive(false);
  successUI->Show(Closer());
}

void GiftCardDialog::ShowWarningUI() { warningUI->Show(Closer()); }

}  // namespace drophop
