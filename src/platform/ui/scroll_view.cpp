/*
 * Keeps one speed that a drag, the wheel and the glide of a tick all work on. Moves go through
 * Place, which holds the content within its range and fits the thumb to it.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace drophop {
namespace {

// The share of its speed that the content keeps from tick to tick.
constexpr float Glide = 0.88f;
constexpr float RestingSpeed = 0.1f;
constexpr float NotchDistance = 160;
constexpr float ShortestThumb = 60;

}  // namespace

void ScrollView::ScrollTo(float offset) {
  speed = 0;
  Place(offset);
}

void ScrollView::Update() {
  // While dragging, OnDrag has already moved the content, so the speed is not added a second time.
  // It still fades, so a pointer held still before its release leaves little glide.
  Place(isDragging ? Offset() : Offset() + speed);
  speed = std::abs(speed) < RestingSpeed ? 0 : speed * Glide;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  speed = event.delta.y;
  Place(Offset() + event.delta.y);
}

void ScrollView::OnDisable() {
  isDragging = false;
  speed = 0;
}

// A notch adds 160 * 0.12 = 19.2 to the speed. Gliding at 0.88 a tick, that sums to 19.2 / 0.12 =
// 160 units, less the small rest that RestingSpeed cuts off.
void ScrollView::OnWheel(float notches) { speed -= notches * NotchDistance * (1 - Glide); }

void ScrollView::Place(float offset) {
  const float window = object.LocalRect().Size().y;
  const float hidden = std::max(0.f, content->LocalRect().Size().y - window);
  content->position.y = std::clamp(offset, 0.f, hidden);
  if (!thumb) return;
  thumb->SetActive(hidden > 0);
  if (hidden == 0) return;
  // A window of 600 over content of 2400 gives a thumb of 600 * 600 / 2400 = 150. At the full
  // offset of 1800 it has moved down by 600 - 150 = 450.
  thumb->size.y = std::max(ShortestThumb, window * window / (window + hidden));
  thumb->position.y = -(window - thumb->size.y) * Offset() / hidden;
}

}  // namespace drophop
