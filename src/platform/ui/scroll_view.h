#pragma once

#include "platform/scene/object.h"
#include "platform/ui/pointer_target.h"

namespace drophop {

// Scrolls its content up and down by drag and wheel. The content is anchored, and has its pivot, at the top; its
// height sets how far it scrolls. Put a `ClipRect` on the same object.
class ScrollView : public Component, public PointerTarget {
 public:
  Handle<Object> content;
  // Optional: a bar anchored and pivoted at the top, sized and moved to show which part is in view.
  Handle<Object> thumb;

  // From the top, in canvas units.
  float Offset() const { return content->position.y; }
  // Jumps there, as far as the content reaches, and stands still.
  void ScrollTo(float offset);

 private:
  void Update() override;
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { speed = 0; }
  void OnBeginDrag(const PointerEvent&) override { isDragging = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { isDragging = false; }
  void OnDisable() override;
  bool TakesWheel() const override { return true; }
  void OnWheel(float notches) override;
  void Place(float offset);

  // Canvas units a tick.
  float speed = 0;
  bool isDragging = false;
};

}  // namespace drophop
