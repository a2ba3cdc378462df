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
  Handle<Image> plate;
  // For a message of one line, and of more.
  std::array<std::pair<Vec2, Sprite>, 2> plates;

  // Replaces the message that is shown, and starts the time afresh.
  void Show(std::string_view message, float hideTime);
  void AutoHide() { object.SetActive(false); }

 private:
  Timer hideTimer;
};

}  // namespace drophop
