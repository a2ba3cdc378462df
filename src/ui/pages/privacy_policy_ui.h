#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The privacy policy.
class PrivacyPolicyUI : public NormalPopup {};

}  // namespace drophop
