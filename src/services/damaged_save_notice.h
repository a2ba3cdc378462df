#pragma once

#include "platform/scene/component.h"

namespace drophop {

// Tells the player, who may have no terminal to read, when a damaged saved game was set aside.
class DamagedSaveNotice : public Component {
  void Start() override;
  Routine Tell();
};

}  // namespace drophop
