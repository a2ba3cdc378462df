/*
 * Opens and closes a popup with a scale track and a fade track side by side.
 */
#include "ui/normal_popup.h"

namespace drophop {
namespace {

constexpr float Swell = 1.05f;

}  // namespace

bool NormalPopup::CustomShow() {
  Create();
  OnShow();
  SetPosition({0, 0});
  // Hiding leaves the popup swollen and transparent, so both are reset.
  SetScale(1);
  SetFade(0);

  Scale(0.2f, Swell).SetEase(Ease::InSine);
  Scale(0.1f, 1).SetEase(Ease::InQuad);
  Sequence();
  Fade(0.2f, 1);
  Sequence();
  return true;
}

bool NormalPopup::CustomHide() {
  Scale(0.2f, Swell).SetEase(Ease::InSine);
  Sequence();
  // The fade outlasts the swell by 0.1 seconds, so it carries the Destroy.
  Fade(0.3f, 0).SetEase(Ease::InSine);
  Finish([this] { Destroy(); });
  Sequence();
  return true;
}

}  // namespace drophop
