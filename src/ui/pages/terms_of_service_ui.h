#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The terms of service.
class TermsOfServiceUI : public NormalPopup {};

}  // namespace drophop
