#pragma once

#include <array>

#include "ui/pages/info_page.h"

namespace drophop {

// Shows the powerball ticket, with the numbers that have been won marked.
class PowerBallUI : public InfoPage {
 public:
  PowerBallUI() : InfoPage("PowerBallUIScene") {}

  // In ticket order. Each has a text "Value", and a mark "Have" with a text of its own.
  std::array<Handle<Object>, 6> progressList;
  Handle<Vrex::Node> nodeTips;
  // The tip says one thing for a complete ticket, and another until then.
  Handle<Object> completeTip, incompleteTip;

  void OnBtnRemeed();

 private:
  bool CustomShow() override;
};

}  // namespace drophop
