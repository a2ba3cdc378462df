#pragma once

#include "ui/normal_popup.h"

namespace drophop {

struct AdButton;

// The offer of one advert power-up, and the ball shop.
class AdDialogUI : public NormalPopup {
 public:
  // Owned by `BtnAdController`.
  AdButton* currentAdButton = nullptr;
  bool isBuy30BallClosePresentBall = false;
  std::string freeballsFrom;
  Handle<Component> btnFree;
};

}  // namespace drophop
