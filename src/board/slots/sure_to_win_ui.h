#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The offer of a spin that is sure to win.
class SureToWinUI : public NormalPopup {};

}  // namespace drophop
