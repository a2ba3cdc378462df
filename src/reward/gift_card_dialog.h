#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace drophop {

// The cash-out dialog.
class GiftCardDialog : public Component {
 public:
  // The open dialog.
  static inline Handle<GiftCardDialog> ins;

  // Shows a message on the open dialog's toast; dropped while none is open.
  static void ShowTips(std::string_view /*message*/, int /*hideTime*/) {}
  // Brings the card panel and the ranking panel in line with the social login.
  void RefreshFBLoginState() {}
};

}  // namespace drophop
