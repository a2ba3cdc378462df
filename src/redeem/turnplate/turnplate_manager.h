#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace drophop::Turnplate {

enum class TurnplateRewardType { AddCoin, AddMoney, AddBall, Star };
enum class TurnplateRewardSize { Small, Big, OutRange };

// One slot of the wheel.
struct TurnplateRewardConfig {
  TurnplateRewardType type = TurnplateRewardType::AddCoin;
  int addQty = 0;  // coins, cents or balls
  TurnplateRewardSize size = TurnplateRewardSize::Small;
};

// The prize wheel on the redeem page.
class TurnplateManager : public Component {
 public:
  static inline Handle<TurnplateManager> ins;

  // The prize of the latest spin; empty until the first one of a launch.
  std::optional<TurnplateRewardConfig> prizeContent;

  // Refreshes the wheel's entry.
  void Init() {}
};

}  // namespace drophop::Turnplate
