#include "ui/signin/sign_config.h"

#include "foundation/tables/table.h"

namespace drophop {

std::vector<SignConfig> SignConfig::ReadAll(const Table& table) {
  const auto readRatio = [](const Table& block) { return block["ratio"].Float(0); };
  const auto readDay = [&](const Table& day) {
    return SignConfig{day["rewardCoin"].Float(0), day["rewardRatio"].List(readRatio, TileCount)};
  };
  return table.List(readDay, 1);
}

}  // namespace drophop
