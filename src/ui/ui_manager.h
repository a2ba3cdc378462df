#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace drophop {

enum class BtnAdType;
enum class ObstacleType;

class AdDialogUI;
class AngelUI;
class BlColorBallGameUI;
class CanvasGroup;
class ContactUsUI;
class DisplayCurrency;
class GameManager;
class LoadingUI;
class MainGameUI;
class MoneyBig;
class MoreUI;
class Pin2Vimbo;
class PowerBallUI;
class PrivacyPolicyUI;
class RedeemUI;
class RedeemUI_Coin_CashOut;
class RedeemUI_Congratulations;
class RewardListUI;
class SettingsUI;
class SignUIManager;
class SureToWinUI;
class TermsOfServiceUI;
class TipsUI;
class Vimbo2Pin;
class WelcomeUI;

// The registry of every screen and popup, and the start-up sequence of the interface. Each page's scene builder enters
// it here. Pages neither stack nor queue, and an opener whose conditions fail does nothing.
class UIManager : public Component {
 public:
  struct Screens {
    Handle<LoadingUI> loadingUI;
    Handle<SignUIManager> signUIManager;
  };

  struct Popups {
    Handle<TermsOfServiceUI> termsOfServiceUI;
    Handle<PrivacyPolicyUI> privacyPolicyUI;
    Handle<SettingsUI> settingsUI;
    Handle<AdDialogUI> adDialogUI;
    Handle<MoreUI> moreUI;
    Handle<RedeemUI> redeemUI;
    Handle<RedeemUI_Coin_CashOut> redeemUI_Coin_CashOut;
    Handle<RedeemUI_Congratulations> redeemUI_Congratulations;
    Handle<ContactUsUI> contactUsUI;
    Handle<RewardListUI> rewardListUI;
    Handle<AngelUI> angelUI;
    Handle<SureToWinUI> sureToWinUI;
    Handle<WelcomeUI> welcomeUI;
    Handle<PowerBallUI> powerBallUI;
    Handle<Pin2Vimbo> pin2Vimbo;
    Handle<Vimbo2Pin> vimbo2Pin;
    Handle<MoneyBig> moneyBigTip;
  };

  // Set at construction, so that the scene builders that run later can reach the registry.
  static inline Handle<UIManager> ins;
  UIManager() { ins = this; }

  Handle<GameManager> game;
  Handle<DisplayCurrency> displayCurrency;
  Screens screens;
  Popups popups;
  Handle<Object> hitValueTipsParent;
  // How far a hit value drifts while it fades, in canvas units.
  Vec2 hitValueTipOffset{0, 1};
  Handle<MainGameUI> mainGameUI;
  Handle<BlColorBallGameUI> blColorBallGameUI;
  Handle<TipsUI> tipsUI;
  // The source of the last advert offer.
  std::string fromScene;
  // While one of these is active, whatever would pop up by itself waits.
  std::vector<Handle<Object>> UISecondPage;
  Handle<Object> coinsNumTextParent, ballsNumTextParent;
  Template AddNumTextPrefabs;
  // The board's effect layer, which is invisible in the other views.
  Handle<CanvasGroup> effectCg;

  bool IsLoadingClosed() const;

  void ShowAdDialogUI(BtnAdType btnAdType, std::string_view from, bool isSuperGift = false, bool isPresentBall = false);
  void ShowSignUI();
  void ShowWelcomeUI();
  void ShowSureToWinUI();
  void OpenRedeemUI(std::string_view from);
  bool GetAllUISecondPageClose() const;
  void CloseAllDialogUI();

  void ShowBlColorBallGameUI(bool autoRun);
  void ShowMainGameUI();

  // Floats a block's payout at a world point.
  void ShowHitValueTips(const std::string& txt, ObstacleType type, Vec2 pos);
  // Floats "+" and the value up from `parent`.
  void ShowAddValueNumText(std::string_view value, Object& parent);
  void ShowAppScore();

  static void AniCloseOtherUI(CanvasGroup& cg, bool isChangseScale);
  static void AniOpenOtherUI(CanvasGroup& cg);

 private:
  void Awake() override;
  void Start() override;
  void OnDisplayResize() override;

  Routine RevealRewardButtons();
  Routine OfferWelcomeGift();
  Routine OfferSignIn();
};

}  // namespace drophop
