#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The contact page.
class ContactUsUI : public NormalPopup {};

}  // namespace drophop
