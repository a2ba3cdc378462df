#pragma once

// The analytics milestones that ride on the balances.
namespace drophop::milestones {

// Reports a coin balance that is an exact multiple of 10,000.
void CheckCoins();
// Reports each new whole dollar up to 80, and from 80.50 on every second step.
void CheckMoney();

}  // namespace drophop::milestones
