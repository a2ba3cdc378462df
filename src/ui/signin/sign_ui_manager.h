#pragma once

#include "foundation/nodes/page.h"

namespace drophop {

// The daily sign-in.
class SignUIManager : public Vrex::Screens::Screen {};

}  // namespace drophop
