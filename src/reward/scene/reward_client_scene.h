#pragma once

namespace drophop {

// The reward server's client. It comes before the services, whose start sets it going.
void BuildRewardClient();

}  // namespace drophop
