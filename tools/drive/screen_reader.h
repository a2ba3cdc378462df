#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/placement.h"

namespace drophop {

// Something that a player can see.
struct ScreenItem {
  // A surface is something to drag or rub.
  enum class Kind { Button, Field, Surface, Text, Other };

  Kind kind;
  // The object's path.
  std::string name;
  // A control's text is that of the labels on it.
  std::string text;
  // Its middle, in screenshot pixels.
  Vec2 at;
};

// Reads the current scene as it stands when the reader is made.
class ScreenReader {
 public:
  ScreenReader() { PlaceScene(placements); }

  // The controls and texts in sight, from the back to the front. What lies under a page's backdrop is not in sight.
  std::vector<ScreenItem> Items() const;
  // The object in sight that a name means. One that the pointer can reach goes before one that it cannot, and the
  // front one before those behind it.
  std::optional<ScreenItem> Find(std::string_view name) const;
  // The path of what a press at that pixel would hit; empty for nothing.
  std::string HitAt(Vec2 pixel) const;

  // Whether a path holds the steps of a name in order, and ends in its last one.
  static bool Matches(std::string_view path, std::string_view name);

 private:
  bool IsInSight(const Placement& placement) const;
  bool IsReachable(const Placement& placement) const;

  std::vector<Placement> placements;
};

}  // namespace drophop
