#pragma once

#include "platform/scene/object.h"

namespace drophop {

// The game's title, about 900 by 480 units. A ball and a coin stand for its two Os, and keep hopping.
Object& BuildLogo(Object& parent, Vec2 at);

}  // namespace drophop
