#pragma once

#include "ui/pages/info_page.h"

namespace drophop {

// What the game stores, and where.
class PrivacyPolicyUI : public ScrollingPage {
 public:
  PrivacyPolicyUI() : ScrollingPage("PrivacyPolicyUIScene") {}
};

}  // namespace drophop
