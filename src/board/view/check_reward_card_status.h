#pragma once

#include "foundation/nodes/node.h"
#include "platform/ui/text.h"

namespace drophop {

// Keeps the cash parts of the main screen off until the reward service is there and open, then deals the board anew.
class CheckRewardCardStatus : public Component {
 public:
  CheckRewardCardStatus() { ins = this; }

  static inline Handle<CheckRewardCardStatus> ins;

  Handle<Text> blColorBallTitleText;
  Handle<Object> blColorBallBtnInfo;
  // Their counterparts on the powerball screen.
  Handle<Text> screenTitleText;
  Handle<Object> screenBtnInfo;
  Handle<Vrex::Node> money;
  Handle<Object> adButton;
  Handle<Text> loadingInfo;

 private:
  void Awake() override;
  Routine OpenWithRewardService();
  void SetCashPartsShown(bool isShown);
};

}  // namespace drophop
