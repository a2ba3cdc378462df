/*
 * Finds a height for a message by trial. It walks the placed graphics from back to front and
 * collects the canvas rectangles of texts and usable buttons, dropping what a full-window picture
 * hides. It then scores heights in steps outwards from the preferred one, and stops early at one
 * that covers nothing.
 */
#include "ui/effects/clear_place.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/placement.h"
#include "platform/ui/text.h"

namespace drophop {
namespace {

// An empty rectangle counts as 0, so that two negative sides can't multiply to a positive area.
float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

bool IsWithin(const Object& object, const Object& ancestor) {
  for (const Object* step = &object; step; step = step->Parent()) {
    if (step == &ancestor) return true;
  }
  return false;
}

// Where the letters stand in the text's rectangle, on the canvas.
Rect InkOnCanvas(const Placement& placement, const Text& text) {
  const Rect room = placement.object->LocalRect();
  const Vec2 preferred = text.PreferredSize();
  // A side of no length sets no limit.
  const Vec2 ink{room.Size().x > 0 ? std::min(preferred.x, room.Size().x) : preferred.x,
                 room.Size().y > 0 ? std::min(preferred.y, room.Size().y) : preferred.y};
  // Shares out the spare width: align 0 puts the letters at the left edge, 1 in the middle, 2 at
  // the right. With 300 to spare, align 1 moves them by 150.
  const float share = static_cast<float>(text.style.align) / 2;
  const Vec2 min{room.min.x + (room.Size().x - ink.x) * share, room.Centre().y - ink.y / 2};
  return placement.toCanvas.Bounds({min, min + ink}).Intersection(placement.clip);
}

}  // namespace

float ClearestHeight(float preferred, float lowest, float highest, Vec2 size, const Object& message) {
  constexpr float Step = 20;
  std::vector<Placement> placements;
  PlaceScene(placements);
  const Rect window = Scene::Current().Root().LocalRect();

  std::vector<Rect> inFront;
  for (const Placement& placement : placements) {
    // The message's own parts must not push it away, and what is nearly transparent doesn't count.
    if (IsWithin(*placement.object, message) || placement.alpha < 0.3f) continue;
    const bool coversWindow = dynamic_cast<const Image*>(placement.graphic) &&
                              placement.toCanvas.Bounds(placement.object->LocalRect()).Intersection(window) == window;
    // Clearing comes before the checks below, so a full-window picture that is itself a button
    // still counts.
    if (coversWindow) inFront.clear();
    const auto* text = dynamic_cast<const Text*>(placement.graphic);
    if (text && !text->text.empty()) inFront.push_back(InkOnCanvas(placement, *text));
    // A button counts whole, its plate with its label.
    if (const Button* button = placement.object->Get<Button>(); button && button->interactable) {
      inFront.push_back(placement.toCanvas.Bounds(placement.object->LocalRect()).Intersection(placement.clip));
    }
  }

  // Touching two texts by 10 each scores 20,000,020, and touching one by 90,000 scores 10,090,000,
  // so the single text is preferred.
  const auto coveredAt = [&](float height) {
    const Rect place = Rect::Around({0, height}, size);
    float covered = 0;
    // Each text touched counts for more than any amount of one text's area.
    constexpr float PerText = 1e7f;
    for (const Rect& ink : inFront) {
      const float area = Area(place.Intersection(ink));
      if (area > 0) covered += PerText + area;
    }
    return covered;
  };
  // The preferred height is the first candidate and isn't checked against the limits, so the
  // caller must pass one that lies between them.
  float best = preferred;
  float leastCovered = coveredAt(preferred);
  // Outwards from the preferred height, so that the nearest of equals comes first.
  for (float offset = Step; leastCovered > 0 && offset <= highest - lowest; offset += Step) {
    for (const float height : {preferred - offset, preferred + offset}) {
      if (height < lowest || height > highest) continue;
      // Strictly less, so a later equal never displaces a nearer height; at the same distance, the
      // smaller height is tried first.
      if (const float covered = coveredAt(height); covered < leastCovered)
        std::tie(best, leastCovered) = std::pair{height, covered};
    }
  }
  return best;
}

}  // namespace drophop
