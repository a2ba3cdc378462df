#pragma once

#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace drophop {

// The optional cheat panel. It shows the saved values each time that it opens.
class DebbugUI : public Component {
 public:
  // Money is in cents, and the time in whole minutes.
  Handle<InputField> coin, money, time, day, Ball;
  // Of the scratch cards.
  Handle<InputField> point, todayScratchCardUseTime, cardCoin, cardMoney, cardPoint;
  Handle<Button> btnSave, 启动老虎机, 随机生效一个承接物, 增加球库存, 打开积分墙;
  Handle<Toggle> colliderSwitchToggle, adSwitchToggle;
  // Nothing in the game reads these two.
  bool colliderSwitch = true;
  bool adSwitch = true;

 private:
  void OnEnable() override;
  void Start() override;
  void Save();
};

}  // namespace drophop
