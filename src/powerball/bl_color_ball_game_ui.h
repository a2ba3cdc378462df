#pragma once

#include "platform/scene/component.h"

namespace drophop {

// The powerball game's screen.
class BlColorBallGameUI : public Component {
 public:
  void Show(bool /*autoRun*/) {}
  void Hide() {}
};

}  // namespace drophop
