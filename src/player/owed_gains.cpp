/*
 * Pairs the kinds of owed gains with the code that writes them to the saved game, and hands that
 * table to GainInFlight to settle what is still owed. The kinds are taken from the header's own
 * functions, called with an amount of 0 where they want one, so their names are spelled in one
 * place only.
 */
#include "player/owed_gains.h"

#include <algorithm>

#include "foundation/helpers/numbers.h"
#include "player/player_data_manager.h"
#include "powerball/bl_color_ball_type.h"
#include "scratchcard/data_manager.h"

namespace drophop::owed {
namespace {

using Player = PlayerDataManager;
using Activity = ScratchCard::DataManager;

// A zero or negative amount leaves the sum as it is, so a deduction does not free any room under
// the cap.
void CountTowardsCap(const IntPref& sum, int amount) {
  if (amount > 0) sum.Add(amount);
}

// The saved half of each credit: what it writes, without its flight, text or sound.
constexpr GainInFlight::Redemption Redemptions[] = {
    {Coins(0).kind, [](int amount) { Player::Coin.Add(amount); }},
    {Cents(0).kind, [](int amount) { Player::Money.Add(amount); }},
    {Balls(0).kind, [](int amount) { Player::Ball.Add(amount); }},
    {ScratchCoins(0).kind,
     [](int amount) {
       Player::Coin.Add(amount);
       CountTowardsCap(Activity::PrizeCoin, amount);
     }},
    {ScratchCents(0).kind,
     [](int amount) {
       Player::Money.Add(amount);
       CountTowardsCap(Activity::PrizeMoney, amount);
     }},
    {ScratchPoints(0).kind,
     [](int amount) {
       // The sum saturates instead of overflowing, and a negative result is stored as 0.
       Activity::CurPoint.Set(std::max(0, SaturatingAdd(Activity::CurPoint.Get(), amount)));
       CountTowardsCap(Activity::PrizePoint, amount);
     }},
    {PowerballMatch().kind,
     [](int) {
       // Clamping before the step keeps the result between 1 and TicketLength, whatever was saved.
       // With the ticket already complete it stays at TicketLength.
       const int matched = std::clamp(Player::BlColorBallProgress.Get(), 0, TicketLength - 1) + 1;
       Player::BlColorBallProgress.Set(matched);
     }},
};

}  // namespace

void RedeemAll() { GainInFlight::RedeemOwed(Redemptions); }

}  // namespace drophop::owed
