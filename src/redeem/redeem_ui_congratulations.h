#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// Confirms that a cash-out has been applied for.
class RedeemUI_Congratulations : public NormalPopup {};

}  // namespace drophop
