#pragma once

#include <string>

#include "foundation/nodes/button.h"
#include "ui/normal_popup.h"

namespace drophop {

struct AdButton;

// The offer of one advert power-up, and the ball shop. Open it through `UIManager::ShowAdDialogUI`.
class AdDialogUI : public NormalPopup {
 public:
  // A button that waits for a video: its spinner takes the place of its icon meanwhile.
  struct LoadingButton {
    Handle<Vrex::Entities::Button> btn;
    // What grows each time the dialog is closed unused.
    Handle<Object> btnContent;
    Handle<Object> icon, loading;
  };

  // The balls of the ordinary offer, which the shop also sells, and of the super gift.
  static constexpr int ShopBalls = 45, SuperGiftBalls = 60;

  Handle<Text> introduce, limitTips, priceText;
  Handle<Image> imgTitle, imgBigIcon, Mask;
  Sprite sp60Ball;
  // For any offer; beside `btnBuy` in the shop; for the super gift.
  LoadingButton btnFree, btnBuyFree, btnSuperFree;
  Handle<Vrex::Entities::Button> btnBuy, btnClose;

  // Owned by `BtnAdController`.
  AdButton* currentAdButton = nullptr;
  // The close button gives a few balls.
  bool isBuy30BallClosePresentBall = false;
  std::string freeballsFrom = "other";

  void OnBtnFree();
  void OnBtnBuyFree();
  void OnBtnSuperFree();
  void OnBtnBuyBalls();
  void OnClose();

  bool isFromAdButton() const;
  static bool IsShowBuyBallIntertitial();

 private:
  bool CustomShow() override;
  bool CustomHide() override;

  void ShowBallOffer();
  void ChooseButtons();
  void SetAllBtnEnabled(bool enabled);
  void SetBtnRectSize(int unusedCloses);

  void WaitForVideo(const LoadingButton& button, Action onComplete, Action onError);
  void SetLoading(const LoadingButton& button, bool isLoading);
  void OnNoVideo(const LoadingButton& button);
  void ReportStage(std::string_view key, std::string_view stage) const;
  void AdComplete();
  void AdError() const { ReportStage("is", "error"); }
  void SurperGiftAdComplete();
  void HideAndGrant();

  // The shop; it is in ball_shop.cpp.
  static bool IsShopOpen();
  void UpdateBuyBallMoney();
  void InterstitialComplete();
  void InterstitialError() { DropInterstitialHandlers(); }
  void DropInterstitialHandlers();
  void BuyBalls();

  // Cents.
  int buyBallPrice = 0;
  bool buyBallIntertitialIsOver15 = true;
  // Closes since the last tap on an advert button.
  int adNoClickAdTimes = 0;
};

}  // namespace drophop
