#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The list of what the slot machine pays.
class RewardListUI : public NormalPopup {};

}  // namespace drophop
