#pragma once

#include "foundation/helpers/gain_in_flight.h"

// The gains that the saved game holds until they are credited (see `GainInFlight`), by what they add to.
namespace drophop::owed {

constexpr GainInFlight::Owed Coins(int amount) { return {"Coin", amount}; }
constexpr GainInFlight::Owed Cents(int amount) { return {"Money", amount}; }
constexpr GainInFlight::Owed Balls(int amount) { return {"Ball", amount}; }
// A scratch-card prize also counts towards the activity's caps.
constexpr GainInFlight::Owed ScratchCoins(int amount) { return {"ScratchCoin", amount}; }
constexpr GainInFlight::Owed ScratchCents(int amount) { return {"ScratchMoney", amount}; }
constexpr GainInFlight::Owed ScratchPoints(int amount) { return {"ScratchPoint", amount}; }
// A drawn number that matches the next one of the powerball ticket.
constexpr GainInFlight::Owed PowerballMatch() { return {"PowerballMatch", 1}; }

// Credits what a run that was killed left owed. Called once the scene is built, before anything starts.
void RedeemAll();

}  // namespace drophop::owed
