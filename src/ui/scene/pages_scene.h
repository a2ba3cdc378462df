#pragma once

#include "platform/scene/object.h"

namespace drophop {

// The more page and the pages behind it. Build them before the redeem pages, which open over them.
void BuildInfoPages(Object& canvas);
void BuildSignIn(Object& canvas);

}  // namespace drophop
