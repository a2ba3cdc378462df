#pragma once

#include "platform/scene/component.h"

namespace drophop::Turnplate {

// The prize wheel on the redeem page.
class TurnplateManager : public Component {
 public:
  static inline Handle<TurnplateManager> ins;

  // Refreshes the wheel's entry.
  void Init() {}
};

}  // namespace drophop::Turnplate
