#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drophop {

// The toast: one message at a time, which hides itself.
class TipsUI : public Component {
 public:
  Handle<Text> text;
  // A toast on the whole screen fits its plate to the message, one line or more, and takes the clearest place; one
  // without a plate here keeps its size and place.
  Handle<Image> plate;
  std::array<std::pair<Vec2, Sprite>, 2> plates;

  // Replaces the message that is shown, and starts the time afresh.
  void Show(std::string_view message, float hideTime);
  void AutoHide() { object.SetActive(false); }

 private:
  Timer hideTimer;
};

}  // namespace drophop
