#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace drophop {

// What the panels of the cash-out dialog share.
class DialogPanel : public Component {
 public:
  // The bubble that says what is wrong, on the panels that have one.
  Handle<Object> Tip;
  Handle<Text> Tiptext;

 protected:
  // Makes `action` the button's only handler, so a panel that is shown again never runs an old one.
  void Bind(Button& button, Action action) const;
  // Shows the bubble for two seconds.
  Routine ShowTip(std::string message) const;
  void OnDisable() override;
};

}  // namespace drophop
