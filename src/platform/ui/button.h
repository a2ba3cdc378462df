#pragma once

#include "platform/scene/object.h"
#include "platform/ui/pointer_target.h"

namespace drophop {

// Turns a click in its object's rectangle into `onClick`. It looks pressed, hovered or dimmed without touching the
// object's transform, so the game is free to animate that.
class Button : public Component, public PointerTarget {
 public:
  bool interactable = true;
  // False for an invisible or very large control, which should not sink or dim.
  bool showsState = true;
  Handlers<> onClick;

  void Compose(Placement& placement) const override;

 private:
  void OnDisable() override { isHovered = isPressed = false; }
  void OnPointerEnter(const PointerEvent&) override { isHovered = true; }
  void OnPointerExit(const PointerEvent&) override { isHovered = false; }
  void OnPointerDown(const PointerEvent&) override { isPressed = true; }
  void OnPointerUp(const PointerEvent&) override { isPressed = false; }
  void OnPointerClick(const PointerEvent&) override;

  bool isHovered = false;
  bool isPressed = false;
};

// A button that flips a switch and shows a mark while it is on.
class Toggle : public Button {
 public:
  Handle<Object> mark;
  Handlers<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  void SetOn(bool on);

 private:
  void Awake() override;

  bool isOn = false;
};

}  // namespace drophop
