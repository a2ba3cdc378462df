#pragma once

#include "platform/core/geometry.h"

namespace drophop {

class Object;

// The height on the canvas, from `lowest` to `highest`, at which a message of the given size, centred across, covers
// the fewest texts and buttons of what lies in front (and of as many, the least of them): those drawn after the last
// picture that covers the whole window, leaving out the message's own. Of equals, the one nearest to `preferred` wins.
float ClearestHeight(float preferred, float lowest, float highest, Vec2 size, const Object& message);

}  // namespace drophop
