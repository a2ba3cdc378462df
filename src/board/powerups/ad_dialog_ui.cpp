/*
 * Shows one advert offer, plays the video for it and hands out what it promises. `CustomShow`
 * fills the dialog from `currentAdButton`, which must be set beforehand. A tap goes through
 * `WaitForVideo`, whose callbacks lead to `HideAndGrant` after a complete video and to `OnNoVideo`
 * when none came. While an offer from the board's button is open, that button's countdown is
 * paused, and hiding the dialog resumes it. Ball offers have a path of their own, with a daily
 * limit and, for the ordinary quantity, the shop.
 */
#include "board/powerups/ad_dialog_ui.h"

#include <algorithm>

#include "board/game_manager.h"
#include "board/powerups/btn_ad_controller.h"
#include "board/powerups/power_ups.h"
#include "foundation/helpers/gain_in_flight.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/owed_gains.h"
#include "player/player_data_manager.h"
#include "services/q_sdk.h"
#include "services/rewarded_video.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

constexpr std::string_view ButtonScene = "AdDialogUIScene";
constexpr int DailyFreeBallVideos = 30;
// The balls for a video that did not come, and for closing an offer that has a present.
constexpr int ConsolationBalls = 10, PresentBalls = 5;
constexpr int MostGrowthSteps = 3;
constexpr float GrowthStep = 0.1f;
constexpr float GrantDelay = 0.2f;

void SetPicture(Image& image, Sprite sprite) {
  image.sprite = sprite;
  image.SetNativeSize();
}

void SetShown(Vrex::Node& node, bool isShown) { isShown ? void(node.Create()) : node.Destroy(); }

}  // namespace

bool AdDialogUI::isFromAdButton() const { return currentAdButton->type != BtnAdType::AddBall; }

bool AdDialogUI::CustomShow() {
  NormalPopup::CustomShow();
  Mask->color = {0, 0, 0, 150.f / 255};
  UpdateBuyBallMoney();

  const AdButton& offer = *currentAdButton;
  SetPicture(*imgTitle, Sprite(fmt::format("adItem/title{}", static_cast<int>(offer.type))));
  SetPicture(*imgBigIcon, BtnAdController::ins->GetAdBtnAttributeByType(offer.type).bigIcon);
  introduce->text = offer.introduce;
  limitTips->object.SetActive(!isFromAdButton());
  ChooseButtons();
  // Comes before `ShowBallOffer`, which turns `btnFree` off again once the day's videos are used
  // up.
  SetAllBtnEnabled(true);
  isFromAdButton() ? BtnAdController::ins->PauseSyncStartCountDown() : ShowBallOffer();
  return true;
}

void AdDialogUI::ShowBallOffer() {
  const std::string today = GameManager::ins->GetServerDateTime();
  // The stored date tells which day the counter belongs to, so the first ball offer opened on
  // another date starts again from 0.
  if (Player::AddFreeBallsDateTime.Get() != today) {
    Player::AddFreeBallsTimes.Set(0);
    Player::AddFreeBallsDateTime.Set(today);
  }
  // The clamp keeps the result between 0 and 30: 12 videos leave 18, and a stored 35 leaves 0
  // rather than -5.
  const int remaining = DailyFreeBallVideos - std::clamp(Player::AddFreeBallsTimes.Get(), 0, DailyFreeBallVideos);
  limitTips->text = fmt::format("remaining: {}/{}", remaining, DailyFreeBallVideos);
  btnFree.btn->SetInteractions(remaining > 0);
  Player::ShowFreeballAdUITimes.Add(1);

  if (currentAdButton->addQty != SuperGiftBalls) return;
  introduce->text = "Get 60 balls for free!";
  SetPicture(*imgBigIcon, sp60Ball);
}

// A ball offer of 45 shows the buy button and its video button while the shop is open, and
// `btnFree` while it is closed. A ball offer of another quantity counts as a super gift and shows
// `btnSuperFree` alone. Offers from the board's button get `btnFree`.
void AdDialogUI::ChooseButtons() {
  const bool isSuperGift = !isFromAdButton() && currentAdButton->addQty != ShopBalls;
  const bool isShop = !isFromAdButton() && !isSuperGift && IsShopOpen();
  SetShown(*btnFree.btn, !isShop && !isSuperGift);
  SetShown(*btnBuy, isShop);
  SetShown(*btnBuyFree.btn, isShop);
  SetShown(*btnSuperFree.btn, isSuperGift);

  if (isShop) Player::BuyBallOpenPageTimes.Add(1);
  if (!isSuperGift) return;
  Q_SDK::TaEventLog("show60BallAd");
  Q_SDK::TaSetUserProperties({{"cumulativeUse60BallAdTimes", Player::CumulativeUse60BallAdTimes.Get()}});
  Player::Show60BallAdTimes.Add(1);
}

// A dialog on its way out takes no tap and starts no video, whoever has closed it.
bool AdDialogUI::CustomHide() {
  for (const LoadingButton* button : {&btnFree, &btnBuyFree, &btnSuperFree}) {
    tween::Kill(*button->loading);
    SetLoading(*button, false);
  }
  // Has to follow the loop, because ending the loading state switches buttons on again.
  SetAllBtnEnabled(false);
  if (isFromAdButton()) BtnAdController::ins->ContinueSyncStartCountDown();
  return NormalPopup::CustomHide();
}

void AdDialogUI::SetAllBtnEnabled(bool enabled) {
  for (const auto& button : {btnClose, btnBuy, btnFree.btn, btnBuyFree.btn, btnSuperFree.btn}) {
    button->SetInteractions(enabled);
  }
}

// Scales the free buttons and remembers the step: 0 gives a scale of 1, 2 gives 1.2, and from 3 on
// it stays at 1.3. `OnBtnFree` and `OnBtnSuperFree` reset it, and each close adds one.
void AdDialogUI::SetBtnRectSize(int unusedCloses) {
  adNoClickAdTimes = std::min(unusedCloses, MostGrowthSteps);
  const float scale = 1 + GrowthStep * static_cast<float>(adNoClickAdTimes);
  btnFree.btnContent->SetScale(scale);
  btnSuperFree.btnContent->SetScale(scale);
}

void AdDialogUI::OnBtnFree() {
  Q_SDK::ButtonTap("btn_get", ButtonScene);
  Q_SDK::TaSetUserPropertiesAdd({{"clickAdBtn", 1}});
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  SetBtnRectSize(0);
  ReportStage("click", "free");
  if (!isFromAdButton()) {
    Q_SDK::EventLog(EVENTLOG::AdDialogUI, "FreeballClickBtnFreeTimes", Player::FreeballClickFreeTimes.Add(1));
  }
  WaitForVideo(btnFree, std::bind_front(&AdDialogUI::AdComplete, this), std::bind_front(&AdDialogUI::AdError, this));
}

void AdDialogUI::OnBtnBuyFree() {
  WaitForVideo(btnBuyFree, std::bind_front(&AdDialogUI::AdComplete, this), std::bind_front(&AdDialogUI::AdError, this));
}

void AdDialogUI::OnBtnSuperFree() {
  SetBtnRectSize(0);
  WaitForVideo(btnSuperFree, std::bind_front(&AdDialogUI::SurperGiftAdComplete, this), {});
}

// Locks the tapped button and the close button until a video is ready or the wait is given up. The
// callbacks hold `button` by reference, so it has to be a member of this dialog and not a
// temporary.
void AdDialogUI::WaitForVideo(const LoadingButton& button, Action onComplete, Action onError) {
  Log::Error("关按钮  开loading");
  SetLoading(button, true);
  const auto onReady = [this, &button] {
    Log::Error("关loading 开按钮 -----广告有填充loading结束 ");
    SetLoading(button, false);
  };
  RewardedVideo{.from = "AdDialogUI_" + NameOf(currentAdButton->type),
                .fromScene = UIManager::ins->fromScene,
                .onReady = onReady,
                .onNoVideo = [this, &button] { OnNoVideo(button); },
                .onComplete = std::move(onComplete),
                .onError = std::move(onError)}
      .WaitAndShow(*this, *button.loading);
}

void AdDialogUI::SetLoading(const LoadingButton& button, bool isLoading) {
  button.btn->SetInteractions(!isLoading);
  btnClose->SetInteractions(!isLoading);
  button.icon->SetActive(!isLoading);
  button.loading->SetActive(isLoading);
}

void AdDialogUI::OnNoVideo(const LoadingButton& button) {
  Log::Error("关loading 开按钮 -----全部loading结束 ");
  // Only a ball offer with consolations left pays for the missing video; otherwise the buttons
  // come back for another try.
  if (isFromAdButton() || Player::NoAdGetBallCount.Get() <= 0) return SetLoading(button, false);
  // The tapped button and the close button stay locked until the callback of `AddBall` hides the
  // dialog.
  button.icon->SetActive(true);
  // Spent with the decision, in the commit that saves the balls as owed.
  Player::NoAdGetBallCount.Add(-1);
  GameManager::ins->AddBall(ConsolationBalls, true, "noAdGetBall", GameManager::FromBallShop, [this] { Hide(); });
}

void AdDialogUI::ReportStage(std::string_view key, std::string_view stage) const {
  // For a complete video this makes `complete_AdBtn_` plus the type's name, or, for balls,
  // `complete_` plus the value of `freeballsFrom`.
  const std::string source = isFromAdButton() ? "AdBtn_" + NameOf(currentAdButton->type) : freeballsFrom;
  Q_SDK::EventLog(EVENTLOG::AdDialogUI, key, fmt::format("{}_{}", stage, source));
}

void AdDialogUI::AdComplete() {
  Q_SDK::TaSetUserPropertiesAdd({{"getAdReward", 1}});
  ReportStage("is", "complete");
  // Ends the offer that was just used. It also lifts the pause, so the resume in `CustomHide` then
  // changes nothing.
  if (isFromAdButton()) BtnAdController::ins->AgainSyncStartCountDown();
  HideAndGrant();
}

void AdDialogUI::SurperGiftAdComplete() {
  Player::CumulativeUse60BallAdTimes.Add(1);
  HideAndGrant();
}

void AdDialogUI::HideAndGrant() {
  Hide();
  const AdButton& offer = *currentAdButton;
  // Holds a copy of the offer, since the record is shared and the grant runs 0.2 seconds later.
  const Action grant = [offer] { GrantPowerUp(offer); };
  // Balls are saved as owed; the other power-ups act on the board of this run.
  const GainInFlight gain =
      offer.type == BtnAdType::AddBall ? GainInFlight(owed::Balls(offer.addQty), grant) : GainInFlight(grant);
  After(GrantDelay, [gain] { gain.Land(); });
}

void AdDialogUI::OnClose() {
  Q_SDK::ButtonTap("btn_close", ButtonScene);
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  // Clears the flag as it is read, so the present is given for one close only. The buttons are
  // locked because the dialog stays open until `AddBall` calls back.
  if (std::exchange(isBuy30BallClosePresentBall, false)) {
    SetAllBtnEnabled(false);
    GameManager::ins->AddBall(PresentBalls, true, "buy30BallClosePage", GameManager::FromBallShop, [this] { Hide(); });
  } else {
    Hide();
  }
  Q_SDK::TaSetUserProperties({{"cumulativeUse45BallAdTimes", Player::CumulativeUse60BallAdTimes.Get()}});
  SetBtnRectSize(adNoClickAdTimes + 1);
}

}  // namespace drophop
