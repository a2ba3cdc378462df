/*
 * Formats a prize's amount, turning cents into dollars for money alone.
 */
#include "scratchcard/records.h"

#include "foundation/helpers/numbers.h"

namespace drophop::ScratchCard {

std::string Reward::NumText() const { return type == rewardType::money ? DollarsText(num) : std::to_string(num); }

}  // namespace drophop::ScratchCard
