#pragma once

namespace drophop {

// The advert power-ups. Tables and analytics know the members by number and by name.
enum class BtnAdType {
  ZerOruz,
  BigBomb,
  Rewardx2,
  Unstoppable,
  Fullfill,
  SlowDown,
  SpinNow,
  AddBall,
  OneMoreSlots,
  Add5MoneyObs,
  Add10MoneyObs,
};

}  // namespace drophop
