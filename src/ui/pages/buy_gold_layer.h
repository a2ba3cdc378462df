#pragma once

#include "foundation/nodes/page.h"

namespace drophop {

// A sample coin shop, which the scene does not place: its content drops in over a darkening background.
class BuyGoldLayer : public Vrex::Popups::Popup {
 public:
  // The background's object carries an image and no canvas group.
  Handle<Vrex::Node> background, rootNode;

 private:
  bool CustomShow() override;
  bool CustomHide() override;
};

}  // namespace drophop
