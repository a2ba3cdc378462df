#pragma once

#include "foundation/nodes/button.h"
#include "ui/normal_popup.h"

namespace drophop {

// The offer of a spin that is sure to win, after one that was paid for with a video and lost.
class SureToWinUI : public NormalPopup {
 public:
  static inline Handle<SureToWinUI> ins;

  Handle<Vrex::Entities::Button> btnAd, btnClose;

  void OnBtnShowAd();
  void OnBtnClose();

 private:
  void OnStart() override { ins = this; }
  bool CustomShow() override;
  bool CustomHide() override;

  void AdComplete();
};

}  // namespace drophop
