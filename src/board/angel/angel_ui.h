#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The idle angel's offer.
class AngelUI : public NormalPopup {};

}  // namespace drophop
