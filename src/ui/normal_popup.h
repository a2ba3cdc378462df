#pragma once

#include "foundation/nodes/page.h"

namespace drophop {

// The standard popup: it swells and fades in and out. It counts as open until it has faded, and its hide action is
// never run. An override of `CustomShow` calls this one first.
class NormalPopup : public Vrex::Popups::Popup {
 protected:
  bool CustomShow() override;
  bool CustomHide() override;
};

}  // namespace drophop
