#pragma once

#include "platform/ui/text.h"
#include "ui/effects/icon_pool.h"

namespace drophop {

// The one large icon of a money gain: it swells, shows its amount in a turning light, and shrinks into the counter.
class MoneyCard : public Component {
 public:
  Handle<Object> light, icon;
  Handle<Text> value;

  // Takes a card from a pool of them, in its middle.
  static void MoreMoneyEffect(IconPool& cards, int cents, const Object& counter, IconPool::Cues cues);

 private:
  Routine Present(int cents, Vec2 target, float speed, IconPool::Cues cues);
  void ShowAmount(bool show);
};

}  // namespace drophop
