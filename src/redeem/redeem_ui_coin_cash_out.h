#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The coin cash-out form.
class RedeemUI_Coin_CashOut : public NormalPopup {};

}  // namespace drophop
