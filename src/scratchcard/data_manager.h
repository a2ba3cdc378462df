#pragma once

#include "platform/storage/prefs.h"

namespace drophop::ScratchCard {

// The scratch-card activity's saved state.
class DataManager {
 public:
  // The entrance has been unlocked.
  static inline BoolPref IsShowCardEnter{"IsShowCardEnter"};
};

}  // namespace drophop::ScratchCard
