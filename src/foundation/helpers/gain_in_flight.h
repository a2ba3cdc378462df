#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/core/handlers.h"

namespace drophop {

// An amount that is decided but not yet credited. Its `credit` runs exactly once, at the first of these:
//  - `Land` is called on any copy;
//  - the last copy is gone, as when its tween is killed or its routine stopped (it then runs in the next tick);
//  - the game quits in order.
//
//   const GainInFlight gain(owed::Coins(amount), [amount] { AddCoin(amount); });
//   tween::Move(icon, counter, 1).OnComplete([gain] { gain.Land(); });
//
// A gain made with what it `Owed` is also written in the saved game, in the commit of the tick that made it (the one
// that spends whatever earned it), and struck off in the commit of the tick that credits it. A game that is killed in
// between has it redeemed at its next launch, by `RedeemOwed`.
//
// `credit` has no owner, because it must run even when the page that promised it is gone: it should capture values
// and handles.
class GainInFlight {
 public:
  // What a gain adds up to in the saved game: a kind, which names its `Redemption`, and an amount.
  struct Owed {
    std::string_view kind;
    int amount = 0;
  };
  // How a launch credits an owed gain that a killed run left behind: straight into the saved game, before anything has
  // started.
  struct Redemption {
    std::string_view kind;
    void (*credit)(int amount);
  };

  // Nothing to credit.
  GainInFlight() = default;
  explicit GainInFlight(Action credit);
  GainInFlight(Owed owed, Action credit);

  void Land() const;
  bool IsPending() const;

  // Credits what the last run of this saved game owed when it ended, once, through the redemption of each kind. A kind
  // that has none stays owed, with a log line.
  static void RedeemOwed(std::span<const Redemption> redemptions);

 private:
  class Ledger;
  struct Claim;

  std::shared_ptr<Claim> claim;
};

}  // namespace drophop
