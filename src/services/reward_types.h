#pragma once

#include <optional>
#include <string_view>

#include "services/q_ad_controller.h"

namespace drophop {

// What the video of a reward key grants at this moment; empty for an unknown key.
std::optional<Q_AdController::RewardType> DescribeReward(std::string_view rewardKey);

}  // namespace drophop
