/*
 * Writes the limits for coins, dollars and points into the overlay; at the start a routine first
 * waits until the saved configuration holds a value, since the dereference after it needs one.
 */
#include "player/debug_log_page.h"

#include <fmt/core.h>

#include "scratchcard/data_manager.h"

namespace drophop {

void DebugLogPage::ShowLimits(const ScratchCard::LimitConfig& limits) {
  maxConfigText->text = fmt::format("金币上限:{}\n美金上限:{}\n积分上限:{}", limits.coin, limits.money, limits.point);
}

Routine DebugLogPage::ShowFirstLimits() {
  co_await Until([] { return ScratchCard::DataManager::MaxConfig.Get().has_value(); });
  ShowLimits(*ScratchCard::DataManager::MaxConfig.Get());
}

}  // namespace drophop
