#pragma once

#include <memory>

#include "platform/core/handlers.h"

namespace drophop {

// An amount that is decided but not yet credited. Its `credit` runs exactly once, at the first of these:
//  - `Land` is called on any copy;
//  - the last copy is gone, as when its tween is killed or its routine stopped (it then runs in the next tick);
//  - the game quits in order.
//
//   const GainInFlight gain([amount] { AddCoin(amount); });
//   tween::Move(icon, counter, 1).OnComplete([gain] { gain.Land(); });
//
// `credit` has no owner, because it must run even when the page that promised it is gone: it should capture values
// and handles.
class GainInFlight {
 public:
  // Nothing to credit.
  GainInFlight() = default;
  explicit GainInFlight(Action credit);

  void Land() const;
  bool IsPending() const;

 private:
  class Ledger;
  struct Claim;

  std::shared_ptr<Claim> claim;
};

}  // namespace drophop
