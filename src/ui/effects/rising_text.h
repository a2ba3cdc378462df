#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace drophop {

// Shows "+" and the value in the middle of `parent`, from where it rises, fades and is destroyed. The template's own
// object carries the `Text`.
void ShowRisingText(const Template& recipe, std::string_view value, Object& parent);

}  // namespace drophop
