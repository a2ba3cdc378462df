#pragma once

#include "platform/scene/object.h"

namespace drophop {

// Sends the angel, with a reward, to a player who has left the board idle.
class AngelMgr : public Component {
 public:
  AngelMgr() { ins = this; }

  static inline Handle<AngelMgr> ins;

  // The parent of the effects that carry its blocks to the field, and their speed in world units a second.
  Handle<Object> effectHome;
  float effectMoveSpeed = 6;
};

}  // namespace drophop
