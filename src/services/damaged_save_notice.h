#pragma once

#include "platform/scene/component.h"

namespace drophop {

// Tells the player, who may have no terminal to read, when a damaged saved game was set aside, and for as long as the
// game cannot be saved.
class DamagedSaveNotice : public Component {
  void Start() override;
  Routine Tell();
  Routine WatchSaving();
};

}  // namespace drophop
