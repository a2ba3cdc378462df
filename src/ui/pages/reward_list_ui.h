#pragma once

#include "ui/pages/info_page.h"

namespace drophop {

// What each of the slot machine's symbols pays.
class RewardListUI : public ScrollingPage {
 public:
  RewardListUI() : ScrollingPage("RewardListUIScene") {}
};

}  // namespace drophop
