#pragma once

#include <vector>

#include "foundation/helpers/gain_in_flight.h"
#include "foundation/nodes/button.h"
#include "foundation/nodes/page.h"
#include "ui/signin/block_manager.h"

namespace drophop {

// The daily sign-in: a gift of coins that is collected as it is, or multiplied after a video.
class SignUIManager : public Vrex::Screens::Screen {
 public:
  std::vector<SignConfig> signConfigs;
  Handle<Vrex::Node> nodeLight;
  Handle<Vrex::Entities::Button> btnRandom, btnCollect;
  Handle<Text> rewardCoinText, dayText;
  // The gift box, its lid, and a mark at the height to which the lid rises.
  Handle<Object> Box, boxTop, endY;
  Handle<Object> giftContent, randomPanel;
  Handle<BlockManager> blockManager;
  Handle<Image> loadingImage, adsIcon;

  void OnBtnAdB();
  void OnBtnGetReward();

 private:
  // The first opening fixes the day's entry for the rest of the run.
  void OnStart() override;
  bool CustomShow() override;
  bool CustomHide() override;

  Routine OpenGift();
  void Offer();
  void SetButtonsInteractive(bool isInteractive);
  void AdComplete();
  // Takes the buttons away and marks the day as signed; the coins are due from then on, and with those of a draw its
  // "signEvent".
  GainInFlight Sign(int coins, bool isDrawn);
  void StartDraw();
  Routine Draw(GainInFlight gain);
  Routine Collect(GainInFlight gain);

  SignConfig curSignConfig;
  // This screen gave the very first gift, and owes the coin hint when it closes.
  bool isFirstGift = false;
};

}  // namespace drophop
