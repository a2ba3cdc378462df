#pragma once

namespace drophop {

// The kind of a block. Tables and analytics know the members by number and by name.
enum class ObstacleType {
  empty,
  // Grey: solid, pays nothing, and no ball breaks it.
  entity,
  coin,
  money,
  // The flash coin: worth five coin blocks a hit.
  lightCoin,
  // The frozen dollar: pays when it breaks.
  iceMoney,
  boom,
  count,
};

}  // namespace drophop
