#pragma once

#include "platform/scene/component.h"

namespace drophop {

// Sets up what every product-analytics event carries, and the user properties of a start.
class TaSetting : public Component {
  void Start() override;
};

}  // namespace drophop
