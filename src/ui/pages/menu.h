#pragma once

#include "foundation/nodes/page.h"

namespace drophop {

// A sample title screen, which the scene does not place.
class Menu : public Vrex::Screens::Screen {
 public:
  Handle<Vrex::Node> title, level;

 private:
  bool CustomHide() override;
};

}  // namespace drophop
