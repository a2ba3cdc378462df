#pragma once

#include "platform/scene/object.h"

// Templates of effects that play by themselves, in world units.
namespace drophop {

// Fire, a shock wave and debris, as far as a bomb reaches; over within a second.
void LargeBlast(Object& object);
// A small burst that goes on sparkling for as long as it lives.
void SmallBlast(Object& object);

}  // namespace drophop
