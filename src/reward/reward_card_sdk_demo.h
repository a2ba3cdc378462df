#pragma once

#include "platform/scene/object.h"

namespace drophop {

// The optional test panel of the reward service, and the only way to a reward card. It finds its controls by name.
class RewardCardSDK_Demo : public Component {
 public:
  static constexpr int ModuleCount = 4;

 private:
  void Awake() override;
  void Start() override;

  void OnTap(std::string_view child, Action action) const;
  void RefreshModules() const;
};

}  // namespace drophop
