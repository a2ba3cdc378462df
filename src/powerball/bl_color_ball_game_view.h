#pragma once

#include "platform/scene/component.h"

namespace drophop {

// The powerball drum.
class BlColorBallGameView : public Component {
 public:
  static inline Handle<BlColorBallGameView> ins;

  bool isPlayPB = false;

  void Show(bool /*autoRun*/) {}
  void Hide() {}
};

}  // namespace drophop
