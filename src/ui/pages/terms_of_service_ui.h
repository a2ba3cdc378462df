#pragma once

#include "ui/pages/info_page.h"

namespace drophop {

// What the game is, and is not.
class TermsOfServiceUI : public ScrollingPage {
 public:
  TermsOfServiceUI() : ScrollingPage("TermsOfServiceUIScene") {}
};

}  // namespace drophop
