#pragma once

#include <string_view>

#include "platform/ui/text.h"

namespace drophop {

// The toast: one message at a time, which hides itself.
class TipsUI : public Component {
 public:
  Handle<Text> text;

  // Replaces the message that is shown, and starts the time afresh.
  void Show(std::string_view message, float hideTime);
  void AutoHide() { object.SetActive(false); }

 private:
  Timer hideTimer;
};

}  // namespace drophop
