#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace drophop {

// The powerball game's screen.
class BlColorBallGameUI : public Component {
 public:
  // The steps of its first-run guide.
  std::vector<Handle<Object>> guides;

  void Show(bool /*autoRun*/) {}
  void Hide() {}
};

}  // namespace drophop
