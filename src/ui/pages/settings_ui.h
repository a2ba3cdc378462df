#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The settings page.
class SettingsUI : public NormalPopup {};

}  // namespace drophop
