#pragma once

#include "board/powerups/ad_button.h"

namespace drophop {

// Gives the player what the offer promises.
void GrantPowerUp(const AdButton& offer);

}  // namespace drophop
