/*
 * Presents the prize of a spin and leads on from it. `ShowEffect` opens the popup over the mask
 * and sends icons to the matching counter, while `RewardUI` brings in the title and the buttons in
 * turn. From there the player either watches a video and spins again or goes back to the wheel's
 * entry, and both ways pass through `Dismiss`. The number of spins left decides what the first
 * button says and does.
 */
#include "redeem/turnplate/effect_manager.h"

#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "foundation/sound/q_vibration_manager.h"
#include "platform/core/log.h"
#include "redeem/redeem_ui.h"
#include "redeem/turnplate/turnplate_manager.h"
#include "services/rewarded_video.h"
#include "ui/effects/icon_pool.h"

namespace drophop::Turnplate {
namespace {

constexpr int FlyingIcons = 15;
constexpr float TitleY = 555, TitleSeconds = 1.5f;
// Leaves room for the video badge.
constexpr float TryAgainX = 67;
constexpr float BackDelay = 3;

}  // namespace

std::string AmountText(const TurnplateRewardConfig& prize) {
  return prize.type == TurnplateRewardType::AddMoney ? DollarsText(prize.addQty) : std::to_string(prize.addQty);
}

// The object is activated first, since the routine for the buttons runs on it. The old fade of the
// Back button is stopped before its state is set, or it could go on and reveal the button early.
void RewardUI::Show(const TurnplateRewardConfig& prize) {
  object.SetActive(true);
  const auto kind = static_cast<size_t>(prize.type);
  for (size_t i = 0; i < panels.size(); ++i) panels[i]->SetActive(i == kind);

  const bool isStar = prize.type == TurnplateRewardType::Star;
  auto& back = btnBack->object.Require<CanvasGroup>();
  tween::Kill(back);
  back.alpha = isStar ? 1 : 0;
  back.blocksRaycasts = isStar;
  imgTitle->object.SetActive(!isStar);
  // Has to return before the amount is written: the star is type 3, and `amounts` ends at index 2.
  // Both buttons are then ready at once.
  if (isStar) return ShowContinue();
  amounts[kind]->text = AmountText(prize);
  StartRoutine(BringButtons());
}

// The continue button comes after 1.5 seconds, and Back starts to fade in at 4.5 and is full at 5.
// Back takes taps from the start of its fade.
Routine RewardUI::BringButtons() {
  btnContinue->object.SetActive(false);
  // The fade runs on the group and the move on its object, so each has to be stopped separately
  // before the title starts again.
  tween::Kill(*imgTitle);
  tween::Kill(imgTitle->object);
  imgTitle->alpha = 0.5f;
  imgTitle->object.position = {0, 0};
  tween::Fade(*imgTitle, 1, TitleSeconds);
  tween::MoveY(imgTitle->object, TitleY, TitleSeconds);
  co_await Seconds(TitleSeconds);
  ShowContinue();

  co_await Seconds(BackDelay);
  auto& back = btnBack->object.Require<CanvasGroup>();
  back.blocksRaycasts = true;
  tween::Fade(back, 1, 0.5f);
}

void RewardUI::ShowContinue() const {
  const bool canSpin = TurnplateManager::HasSpinsLeft();
  btnContinue->object.SetActive(true);
  txtTryAgain->text = canSpin ? "TRY AGAIN" : "OK";
  txtTryAgain->object.position.x = canSpin ? TryAgainX : 0;
  imgAd->SetActive(canSpin);
}

void EffectManager::ShowEffect(const TurnplateRewardConfig& reward, Action onLanded) {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::MoreCoins);
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::MainBGM);
  Q_VibrationManager::Instance().Vibrate(1);
  Log::Info("the wheel pays {} {}", NameOf(reward.type), reward.addQty);
  rewardUI->Show(reward);
  maskBg->SetActive(true);
  for (const Handle<ClipPlayer>& skeleton : sgps) skeleton->Play(Celebration, true);
  // `onLanded` is dropped for a star, so a caller must not wait for it then.
  if (reward.type == TurnplateRewardType::Star) return;

  const RedeemUI& page = *RedeemUI::ins;
  const auto kind = static_cast<size_t>(reward.type);
  // In the order of the prize types, like the pools: money is type 1 and flies to `page.money`.
  const std::array counters{page.coin, page.money, page.ball};
  poolList[kind]->Scatter(FlyingIcons, *counters[kind], {.lastLands = std::move(onLanded)});
}

void EffectManager::OnBtnContinueClickEvent() {
  // Without spins the button reads OK and acts as Back.
  if (!TurnplateManager::HasSpinsLeft()) return OnBtnBackClickEvent();
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  rewardUI->imgAd->SetActive(false);
  // Runs whether a video is ready or none is found, so the badge returns in both cases.
  const Action endWait = [this] { rewardUI->imgAd->SetActive(true); };
  const Action spinAgain = [this] {
    // Clears the popup and the mask first, so that they do not cover the new spin.
    Dismiss();
    TurnplateManager::ins->StartBigTurnplate();
  };
  RewardedVideo{.from = "adToTurnplate",
                .fromScene = "TurnplateTryAgain",
                .onReady = endWait,
                .onNoVideo = endWait,
                .onComplete = spinAgain}
      .WaitAndShow(*this, *loadingImg);
}

void EffectManager::OnBtnBackClickEvent() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  Dismiss();
  TurnplateManager::ins->ReturnTrunplateEnter();
}

// Leaving also ends a wait for a video, which would otherwise start behind the player's back.
void EffectManager::Dismiss() const {
  // Also called on disabling, possibly after a button has already dismissed the popup, so each
  // step has to bear being repeated.
  tween::Kill(*loadingImg);
  loadingImg->SetActive(false);
  rewardUI->Hide();
  maskBg->SetActive(false);
}

}  // namespace drophop::Turnplate
