/*
 * Opens and closes the game's pages and makes the offers of the start-up. Awake puts up the
 * loading screen, and Start launches routines that sleep until their conditions hold, such as the
 * end of loading or an open reward. The routines wait, whereas the public openers test their
 * conditions once, at the call. The rest switches between the board and the powerball view, floats
 * payouts over the board and fades canvas groups in and out.
 */
#include "ui/ui_manager.h"

#include <algorithm>

#include "board/angel/angel_ui.h"
#include "board/game_manager.h"
#include "board/hud/main_game_ui.h"
#include "board/obstacles/obstacle_type.h"
#include "board/powerups/ad_dialog_ui.h"
#include "board/powerups/btn_ad_controller.h"
#include "board/slots/sure_to_win_ui.h"
#include "foundation/helpers/enum_names.h"
#include "platform/render/camera.h"
#include "platform/ui/display.h"
#include "player/player_data_manager.h"
#include "player/property_manager.h"
#include "powerball/bl_color_ball_game_ui.h"
#include "redeem/power_ball_ui.h"
#include "redeem/redeem_ui.h"
#include "redeem/redeem_ui_coin_cash_out.h"
#include "redeem/redeem_ui_congratulations.h"
#include "redeem/turnplate/turnplate_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"
#include "ui/effects/elements.h"
#include "ui/effects/rising_text.h"
#include "ui/loading_ui.h"
#include "ui/pages/contact_us_ui.h"
#include "ui/pages/more_ui.h"
#include "ui/pages/privacy_policy_ui.h"
#include "ui/pages/reward_list_ui.h"
#include "ui/pages/settings_ui.h"
#include "ui/pages/terms_of_service_ui.h"
#include "ui/signin/sign_ui_manager.h"
#include "ui/tips_ui.h"
#include "ui/welcome_ui.h"

namespace drophop {
namespace {

using Player = PlayerDataManager;

constexpr int MostCentsForWelcomeGift = 10;
constexpr int MostCoinsForSignIn = 4'000'000;
constexpr int LastSignInDay = 30;
constexpr float OtherUISwell = 1.03f, OtherUISeconds = 0.3f;

bool IsRewardOpen() { return !RewardGiftSDK::IsRewardClosed(); }

bool IsOnBoard() { return GameManager::ins->currentGameViewType == GameViewType::MainGame; }

// Whether a hit value at that screen point would be written over one that is still showing.
bool IsTakenByHitValue(const Object& tips, Vec2 point) {
  // Both distances must be inside the room for a clash: a tip 50 across and 20 down blocks the new
  // one, but a tip 100 across on the same height does not.
  constexpr Vec2 Room{96, 44};
  return std::ranges::any_of(tips.Children(), [&](const Object* tip) {
    return tip->IsActive() && glm::all(glm::lessThan(glm::abs(tip->WorldPosition() - point), Room));
  });
}

}  // namespace

void UIManager::Awake() {
  screens.loadingUI->Show();
  tipsUI->AutoHide();
}

void UIManager::Start() {
  OnDisplayResize();
  StartRoutine(RevealRewardButtons());
  ShowWelcomeUI();
  StartRoutine(OfferSignIn());
}

void UIManager::OnDisplayResize() {
  constexpr float TabletShape = 0.7f;
  const Vec2 screen = Display::Size();
  // The shape is width over height: 1080 by 1920 gives 0.56 and a match of 0, while 768 by 1024
  // gives 0.75 and a match of 1.
  Display::SetMatch(screen.x / screen.y < TabletShape ? 0 : 1);
}

bool UIManager::IsLoadingClosed() const { return !screens.loadingUI->states.create; }

Routine UIManager::RevealRewardButtons() {
  const auto show = [this](bool isShown) {
    mainGameUI->btnRedeem->object.SetActive(isShown);
    popups.moreUI->btnRedeem->object.SetActive(isShown);
    popups.moreUI->btnPowerball->object.SetActive(isShown);
  };
  show(false);
  // The routine ends after this one wait, so it does not hide the buttons again if the reward
  // closes later.
  co_await Until(&IsRewardOpen);
  show(true);
}

void UIManager::ShowWelcomeUI() {
  // Tested once, before the wait. WelcomeUI::OnBtnClose reads the gift flag again before it pays.
  if (Player::isGetFirstBigGift.Get() || Player::Money.Get() > MostCentsForWelcomeGift) return;
  StartRoutine(OfferWelcomeGift());
}

Routine UIManager::OfferWelcomeGift() {
  co_await Until([this] { return IsRewardOpen() && IsLoadingClosed() && IsOnBoard(); });
  popups.welcomeUI->Show();
}

Routine UIManager::OfferSignIn() {
  co_await Until([this] { return IsLoadingClosed() && IsRewardOpen() && PropertyManager::ins->isGetServerTime; });
  // ShowSignUI adds tests of its own. If the player is off the board at this moment, the offer
  // lapses, because the routine does not try again.
  if (!Player::IsFirstSign.Get() && !Player::IsTodaySign.Get()) ShowSignUI();
}

void UIManager::ShowSignUI() {
  // Both limits are inclusive, so 4,000,000 coins or login day 30 still qualify. Until the welcome
  // gift is granted the page stays shut.
  const bool isDue = IsOnBoard() && Player::Coin.Get() <= MostCoinsForSignIn && IsRewardOpen() &&
                     Player::LoginDays.Get() <= LastSignInDay && Player::isGetFirstBigGift.Get();
  if (isDue) screens.signUIManager->Show();
}

void UIManager::ShowAdDialogUI(BtnAdType btnAdType, std::string_view from, bool isSuperGift, bool isPresentBall) {
  AdDialogUI& dialog = *popups.adDialogUI;
  // An open dialog keeps its offer: the player must get the reward that is shown.
  if (!IsOnBoard() || dialog.states.create) return;
  // Looked up before anything is written, so a type without an offer leaves fromScene and the
  // dialog as they were.
  AdButton* offer = BtnAdController::ins->GetAdButtonByType(btnAdType);
  if (!offer) return Log::Error("json/AdButtonConfig has no {} offer at this balance", NameOf(btnAdType));

  const bool offersBalls = btnAdType == BtnAdType::AddBall;
  if (offersBalls) {
    if (!from.empty()) fromScene = from == "freeBall_click_scene" ? "screenAddBall" : "btnAddBall";
    offer->addQty = isSuperGift ? AdDialogUI::SuperGiftBalls : AdDialogUI::ShopBalls;
  } else {
    fromScene = NameOf(btnAdType);
  }
  dialog.currentAdButton = offer;
  dialog.isBuy30BallClosePresentBall = offersBalls && !isSuperGift && isPresentBall;
  dialog.freeballsFrom = from;
  dialog.Show();
}

void UIManager::ShowSureToWinUI() { popups.sureToWinUI->Show(); }

void UIManager::OpenRedeemUI(std::string_view from) {
  if (!IsRewardOpen()) return;
  popups.redeemUI->Show();
  Turnplate::TurnplateManager::ins->Init();
  popups.redeemUI->UpdateAllAssetText();
  Q_SDK::TaSetUserProperties({{"cumulativeUseTurnplateTimes", Player::CumulativeUseTurnplateTimes.Get()}});
  Q_SDK::EventLog(EVENTLOG::RedeemUI, "open_from", from);
}

bool UIManager::GetAllUISecondPageClose() const {
  // An empty list counts as closed, since none_of is true for no elements.
  return std::ranges::none_of(UISecondPage, [](const Handle<Object>& page) { return page->IsActive(); });
}

void UIManager::CloseAllDialogUI() {
  // Hide is called whether or not the page is open. The loading screen, pin2Vimbo, vimbo2Pin and
  // moneyBigTip are not in the list, so a new popup must be added here to be closed with the
  // others.
  for (const Handle<Vrex::Page>& page : std::initializer_list<Handle<Vrex::Page>>{
           popups.adDialogUI, popups.moreUI, popups.redeemUI, popups.contactUsUI, popups.settingsUI,
           popups.rewardListUI, popups.redeemUI_Coin_CashOut, popups.redeemUI_Congratulations, popups.termsOfServiceUI,
           popups.privacyPolicyUI, popups.powerBallUI, screens.signUIManager, popups.angelUI, popups.sureToWinUI,
           popups.welcomeUI}) {
    page->Hide();
  }
}

void UIManager::ShowBlColorBallGameUI(bool autoRun) {
  mainGameUI->Hide();
  blColorBallGameUI->Show(autoRun);
}

void UIManager::ShowMainGameUI() {
  mainGameUI->Show();
  blColorBallGameUI->Hide();
}

void UIManager::ShowHitValueTips(const std::string& txt, ObstacleType type, Vec2 pos) {
  if (type != ObstacleType::coin && type != ObstacleType::money) return;
  const Vec2 point = Camera::main->WorldToScreen(pos);
  // Tested before a tip is taken from the pool. A payout that finds its place occupied is not
  // shown later either, as nothing queues it.
  if (IsTakenByHitValue(*hitValueTipsParent, point)) return;
  Vrex::Pool& pool = type == ObstacleType::coin ? *game->elements->coinHitValue : *game->elements->moneyHitValue;
  auto& tip = pool.Create<Vrex::Entities::Text>();
  tip.object.SetParent(*hitValueTipsParent);
  tip.SetText(txt);
  tip.object.SetWorldPosition(point);
  tip.SetScale(0);
  tip.SetFade(0);

  // The two sequences have equal lengths: 0.4 + 0.5 + 0.5 and 0.6 + 0.8 are both 1.4 seconds. The
  // second one destroys the tip, so a change to one set of times needs a matching change in the
  // other, or the fade is cut short.
  tip.Fade(0.4f, 1);
  tip.Delay(0.5f);
  tip.Fade(0.5f, 0);
  tip.Sequence();
  tip.Scale(0.6f, 1);
  tip.MoveBy(0.8f, hitValueTipOffset);
  tip.Finish([&tip] { tip.Destroy(); });
  tip.Sequence();
}

void UIManager::ShowAddValueNumText(std::string_view value, Object& parent) {
  ShowRisingText(AddNumTextPrefabs, value, parent);
}

void UIManager::ShowAppScore() { Log::Error("展示评分页面"); }

void UIManager::AniCloseOtherUI(CanvasGroup& cg, bool isChangseScale) {
  // Input stops at once, but the object stays active until the fade is done. The callback holds a
  // reference, so the group must outlive the 0.3 seconds.
  cg.interactable = false;
  if (isChangseScale) tween::Scale(cg.object, OtherUISwell, OtherUISeconds);
  tween::Fade(cg, 0, OtherUISeconds).OnComplete([&cg] { cg.object.SetActive(false); });
}

void UIManager::AniOpenOtherUI(CanvasGroup& cg) {
  cg.interactable = true;
  // Transparency and scale are set before the object is activated, so that it does not appear at
  // full strength before the tweens begin.
  cg.alpha = 0;
  cg.object.SetScale(OtherUISwell);
  cg.object.SetActive(true);
  tween::Scale(cg.object, 1, OtherUISeconds);
  tween::Fade(cg, 1, OtherUISeconds);
}

}  // namespace drophop
