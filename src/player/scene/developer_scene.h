#pragma once

#include "platform/scene/object.h"

namespace drophop {

// Builds the debug overlay and the cheat panel, each only when its setting asks for it.
void BuildDeveloperTools(Object& canvas);

}  // namespace drophop
