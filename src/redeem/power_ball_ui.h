#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The progress of the powerball ticket.
class PowerBallUI : public NormalPopup {};

}  // namespace drophop
