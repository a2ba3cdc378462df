#pragma once

#include "platform/core/geometry.h"

namespace drophop {

// Points are canvas units from the middle of the screen.
struct PointerEvent {
  Vec2 position;
  // Since the last event of this press.
  Vec2 delta;
  Vec2 pressPosition;
};

// A second base for a component that wants the pointer within its object's rectangle. A press goes to the frontmost
// target under the pointer; a drag or a turn of the wheel goes on from there to the nearest target, at or above it in
// the tree, that takes it.
class PointerTarget {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After a release on the object that was pressed, unless the press became another object's drag.
  virtual void OnPointerClick(const PointerEvent&) {}
  // When a press lands on this object after the last one landed elsewhere, and the other way round.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // Every tick while it is selected.
  virtual void OnUpdateSelected() {}

  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  // Once in each tick in which the pointer has moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  virtual bool TakesWheel() const { return false; }
  // Positive away from the player.
  virtual void OnWheel(float /*notches*/) {}

 protected:
  virtual ~PointerTarget() = default;
};

}  // namespace drophop
