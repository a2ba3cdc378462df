/*
 * Brings one advert offer after another onto the board in the routine `SyncStartCountDown`, and
 * times the buffs. An offer is drawn by weight from the row for the money balance, and
 * `currentAdButton` then supplies the label, the dialog's type and the length of a buff. The scale
 * of `countDownParent` links the two halves: while the ring shows, the routine holds back the next
 * offer. The dialog pauses the routine while an offer is open and restarts it after a complete
 * video.
 */
#include "board/powerups/btn_ad_controller.h"

#include <algorithm>

#include "board/angel/angel_mgr.h"
#include "board/game_manager.h"
#include "board/slots/start_machine_slots_controller.h"
#include "foundation/helpers/q_mathf.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

// Seconds.
constexpr float Roll = 1, RingFold = 0.3f, SelfOpeningGap = 60;

bool OpensItself(BtnAdType type) {
  return type == BtnAdType::Rewardx2 || type == BtnAdType::Add10MoneyObs || type == BtnAdType::SpinNow;
}

bool IsBoardUncovered() { return UIManager::ins->GetAllUISecondPageClose() && !AngelMgr::ins->isAngelOpen(); }

}  // namespace

BtnAdController::BtnAdController() : adButtonConfig(ReadAdButtonTable(Table::Load("json/AdButtonConfig"))) {
  ins = this;
}

void BtnAdController::Awake() {
  // Saved before the button is moved away, because `ShowBtn` rolls it back to this place.
  oldPos = btn->object.position;
  btn->object.position.x = hiddenX;
  btn->DisableInteractions();
}

const std::vector<std::unique_ptr<AdButton>>& BtnAdController::UpdateCurrentConfig() {
  const int money = PlayerDataManager::Money.Get();
  // This lookup only serves the log; the row comes from `RowFor`, which also covers a balance
  // above the last key.
  if (const auto* entry = adButtonConfig.Find(money)) {
    Log::Error("广告按钮的数值配置表读取【{}】", entry->key);
  } else if (!currentAdButton) {
    Log::Error("当前的钱在广告按钮的数值配置表中不存在，使用最后一个");
  }
  return adButtonConfig.RowFor(money);
}

AdButton* BtnAdController::GetAdButtonByType(BtnAdType type) {
  const auto& row = UpdateCurrentConfig();
  const auto found = std::ranges::find(row, type, &AdButton::type);
  return found != row.end() ? found->get() : nullptr;
}

const AdButtonAttribute& BtnAdController::GetAdBtnAttributeByType(BtnAdType type) const {
  const auto found = std::ranges::find(adButtonAttribute, type, &AdButtonAttribute::type);
  if (found == adButtonAttribute.end()) throw std::logic_error("the scene has no pictures for " + NameOf(type));
  return *found;
}

Routine BtnAdController::SyncStartCountDown(float delay) {
  co_await Seconds(delay);
  for (;;) {
    while (RewardGiftSDK::IsRewardClosed() || countDownParent->scale.y > 0) co_await NextTick();
    currentAdButton = Q_Mathf::GetRandNum(UpdateCurrentConfig(), &AdButton::probability).get();
    icon->sprite = countDownIcon->sprite = GetAdBtnAttributeByType(currentAdButton->type).btnIcon;
    title->text = currentAdButton->miniTitle;
    ShowBtn();

    for (int secondsLeft = Duration; secondsLeft > 0; --secondsLeft) {
      tween::Kill(*progress);
      // Each pass glides the bar to its mark within a second: 25 fills it to 1, 24 leads to 0.96
      // and the last pass to 0.04.
      tween::Fill(*progress, static_cast<float>(secondsLeft) / Duration, 1).SetEase(Ease::Linear);
      txtCountDown->text = fmt::format("{}s", secondsLeft);
      while (pauseSyncStartCountDown) co_await NextTick();
      // A second that has begun runs out even if the dialog opens during it; the pause takes hold
      // before the next one, or before the roll-out.
      co_await Seconds(1);
    }
    while (pauseSyncStartCountDown) co_await NextTick();
    HideBtn();
    co_await Seconds(CD);
  }
}

void BtnAdController::AgainSyncStartCountDown() {
  pauseSyncStartCountDown = false;
  syncStartCountDown.Stop();
  // The dialog's grant comes 0.2 seconds later, inside the 1.5 of `CD`, so `currentAdButton` is
  // still the offer that was used. If it starts a buff, the ring begins to grow a second after
  // that, at about 1.2, in time for the routine to see it and wait.
  syncStartCountDown = StartRoutine(SyncStartCountDown(CD));
  HideBtn();
}

void BtnAdController::ShowBtn() {
  btn->SetRotation(0);
  tween::MoveX(btn->object, oldPos.x, Roll);
  tween::Rotate(btn->object, 360, Roll).OnComplete([this] { OnRolledIn(); });
  Q_SDK::TaEventLog("item_appear", {{"page_id", "redivi"}, {"item_id", NameOf(currentAdButton->type)}});
  Log::Error("TA上传道具滚入屏幕item_appear");
}

void BtnAdController::OnRolledIn() {
  btn->SetRotation(0);
  tween::Fade(title->object.Require<CanvasGroup>(), 1, 1);
  btn->EnableInteractions();
  // The first flag is read before the other conditions, so the first offer uses it up whatever
  // they say.
  if (std::exchange(isFisrt, false) || !IsBoardUncovered() || !Over60s || !OpensItself(currentAdButton->type)) return;

  // Four half-second swings, two out and two back, announce the opening. The board is checked
  // again afterwards, since something may have covered it in those two seconds.
  tween::Scale(btn->object, 1.2f, 0.5f).SetLoops(4, LoopType::Yoyo).OnComplete([this] {
    btn->SetScale(1);
    if (!IsBoardUncovered()) return;
    Over60s = false;
    After(SelfOpeningGap, [this] { Over60s = true; });
    OnClickEvent();
  });
}

void BtnAdController::HideBtn() {
  btn->DisableInteractions();
  // Kills the button's tweens, so it has to come before the roll-out below starts its own.
  StopPulse();
  tween::MoveX(btn->object, hiddenX, Roll).SetEase(Ease::InQuad);
  tween::Rotate(btn->object, -360, Roll).SetEase(Ease::InQuad);
  auto& label = title->object.Require<CanvasGroup>();
  tween::Kill(label);
  label.alpha = 0;
}

void BtnAdController::StopPulse() {
  tween::Kill(btn->object);
  btn->SetScale(1);
}

void BtnAdController::OnClickEvent() {
  if (GameManager::ins->currentGameViewType != GameViewType::MainGame) return;
  Q_SDK::ButtonTap("btn_" + NameOf(currentAdButton->type), "rediviScene", "btn_specialProp");
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  UIManager::ins->ShowAdDialogUI(currentAdButton->type, "");
  StopPulse();
}

void BtnAdController::SetRewardx2(bool on) {
  rewardx2 = on;
  if (on) StartBuff(rewardx2Timer, &BtnAdController::SetRewardx2);
}

void BtnAdController::SetUnstoppable(bool on) {
  unstoppable = on;
  if (on) StartBuff(unstoppableTimer, &BtnAdController::SetUnstoppable);
}

void BtnAdController::SetSlowDown(bool on) {
  slowDown = on;
  StartMachineSlotsController& startSlot = *GameManager::ins->startMachineSlots;
  if (!on) return startSlot.StopMachineSlotsSlowDown();
  startSlot.StartMachineSlotsSlowDown();
  StartBuff(slowDownTimer, &BtnAdController::SetSlowDown);
}

void BtnAdController::StartBuff(Timer& timer, void (BtnAdController::*set)(bool)) {
  ShowCountDown();
  // Without the cancel, the timer of an earlier run would cut the new one short. When the time is
  // up, the setter is called with false, which starts no further timer.
  timer.Cancel();
  timer = After(currentAdButton->duration, [this, set] {
    (this->*set)(false);
    HideCountDown();
  });
}

void BtnAdController::ShowCountDown() {
  // A ring still shrinking from an earlier buff would otherwise pull this one back to 0.
  tween::Kill(*countDownParent);
  countDownParent->SetScale(0);
  // The offer that granted the buff rolls away from this very place first.
  const bool isOfferOut = btn->object.position.x < hiddenX;
  tween::Scale(*countDownParent, 1, RingFold).SetDelay(isOfferOut ? Roll : 0);
  tween::Kill(*countDown);
  countDown->fillAmount = 1;
  // Takes as long as the timer in `StartBuff`, so the ring runs empty as the buff ends.
  tween::Fill(*countDown, 0, currentAdButton->duration).SetEase(Ease::Linear);
}

void BtnAdController::HideCountDown() {
  tween::Kill(*countDownParent);
  // The offer loop waits for exactly 0, which the ease may miss by a rounding error.
  tween::Scale(*countDownParent, 0, RingFold).SetEase(Ease::OutBack).OnComplete([this] {
    countDownParent->SetScale(0);
  });
}

}  // namespace drophop
