#pragma once

#include "platform/scene/object.h"

namespace drophop {

// On a child of the scene's root, makes all below it interface instead of world. Further down, it only gives its
// branch another sorting order.
class Canvas : public Component {
 public:
  explicit Canvas(int sortingOrder = 1) : sortingOrder(sortingOrder) {}

  // The larger is in front. The world is at 0, so a negative order lies behind it.
  int sortingOrder;

  void Compose(Placement& placement) const override;
};

// Opacity and input switches for an object and all below it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // False makes the controls below ignore the pointer, though they still stop it.
  bool interactable = true;
  // False lets the pointer through to what lies behind. An invisible group still stops it unless this is false.
  bool blocksRaycasts = true;

  void Compose(Placement& placement) const override;
};

// Cuts drawing and hit testing off at the object's rectangle, for the object and all below it.
class ClipRect : public Component {
 public:
  void Compose(Placement& placement) const override;
};

}  // namespace drophop
