#pragma once

#include <string>

#include "board/powerups/btn_ad_type.h"
#include "platform/scene/object.h"

namespace drophop {

// One advert offer.
struct AdButton {
  BtnAdType type = BtnAdType::ZerOruz;
  int addQty = 0;
  double probability = 0;
  // Seconds that a buff lasts.
  float duration = 0;
  std::string miniTitle, title, introduce;
};

// The button beside the board that offers one advert power-up at a time, and keeps the timed buffs.
class BtnAdController : public Component {
 public:
  BtnAdController() { ins = this; }

  static inline Handle<BtnAdController> ins;

  // Blocks pay double.
  bool rewardx2 = false;
  // No grey blocks appear.
  bool unstoppable = false;

  // The first offer of that type in the row in force; null when there is none.
  AdButton* GetAdButtonByType(BtnAdType /*type*/) { return nullptr; }
};

}  // namespace drophop
