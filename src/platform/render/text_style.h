#pragma once

#include "platform/core/geometry.h"

namespace drophop {

enum class FontWeight { Bold, Medium };
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text is set inside its object's rectangle. Lengths are in the object's units.
struct TextStyle {
  float size = 48;
  FontWeight weight = FontWeight::Bold;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  // From one baseline to the next, as a multiple of the size.
  float lineSpacing = 1.2f;
  // Breaks lines at the rectangle's width.
  bool wrap = false;
  // Sets the text smaller when it would not fit the rectangle; a side of 0 sets no limit.
  bool shrinkToFit = true;
  // With `shrinkToFit`, shrinks no further than a readable size and cuts what still does not fit, ending it with "…".
  bool ellipsis = false;
  // Obeys <color=#RRGGBB>…</color>. Switch it off for text that comes from outside the game.
  bool richText = true;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace drophop
