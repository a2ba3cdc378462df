/*
 * Shows a button's state by altering the placement that its object and all below it are drawn
 * with, and passes clicks on to handlers. A toggle is driven by its own `onClick`.
 */
#include "platform/ui/button.h"

#include "platform/ui/placement.h"

namespace drophop {
namespace {

constexpr float HoveredScale = 1.03f;
constexpr float PressedDepth = 5;
constexpr float PressedShade = 0.86f;
constexpr float DimmedShade = 0.72f;

}  // namespace

void Button::Compose(Placement& placement) const {
  if (!showsState) return;
  if (!interactable) {
    // Comes first, so a disabled button shows neither press nor hover.
    placement.shade *= DimmedShade;
  } else if (isPressed && isHovered) {
    placement.toCanvas.origin.y -= PressedDepth;
    placement.shade *= PressedShade;
  } else if (isHovered) {
    // Multiplied on the right, the scale acts in the object's own space, about its origin.
    placement.toCanvas = placement.toCanvas * Affine::From({0, 0}, 0, {HoveredScale, HoveredScale});
  }
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick();
}

void Toggle::Awake() {
  if (mark) mark->SetActive(isOn);
  onClick.Add(this, [this] { SetOn(!isOn); });
}

void Toggle::SetOn(bool on) {
  if (mark) mark->SetActive(on);
  // The new value is stored before the handlers run, so they read it from IsOn. Setting the same
  // value again calls none.
  if (std::exchange(isOn, on) != on) onValueChanged(on);
}

}  // namespace drophop
