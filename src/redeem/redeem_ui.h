#pragma once

#include "ui/normal_popup.h"

namespace drophop {

// The redeem page.
class RedeemUI : public NormalPopup {
 public:
  // Refreshes the page's three counters.
  void UpdateAllAssetText() {}
};

}  // namespace drophop
