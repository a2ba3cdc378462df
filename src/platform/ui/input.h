#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace drophop {

class Object;
struct Placement;

// One thing that the player did.
struct InputEvent {
  // `Leave`: the pointer has left the window, or the finger the glass.
  enum class Kind { Move, Down, Up, Leave, Wheel, Key, Text };

  Kind kind;
  // Window pixels.
  Vec2 position{0, 0};
  float notches = 0;
  // A key's name ("A", "Backspace", "Left", "Return", "Escape"), or typed or pasted UTF-8 text.
  std::string text;
};

// The pointer and the keyboard. Events are queued as they come, and delivered at the start of the next tick.
class Input {
 public:
  // Canvas units from the middle of the screen.
  static Vec2 PointerPosition();
  static bool IsPointerDown();
  // Whether a press began in this tick.
  static bool WasPointerPressed();
  static bool WasKeyPressed(std::string_view name);
  // The keys and the text of this tick, in order.
  static const std::vector<InputEvent>& Typing();

  static void Queue(InputEvent event);
  static void Deliver();
  // Ends a press that is being held, without a click.
  static void ReleasePointer();

  // The frontmost of the placements that stops the pointer at a canvas point; null when none does.
  static const Placement* HitTest(const std::vector<Placement>& placements, Vec2 point);
};

}  // namespace drophop
