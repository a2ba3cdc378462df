#pragma once

#include "foundation/events/qui_event_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace drophop {

// The floating widget that shows the reward service's own balance, or a warning for a user whom the server has
// flagged. It is active while the service says that the feature is open.
class GiftMoneyUI : public Component {
 public:
  static inline Handle<GiftMoneyUI> instance;

  Handle<Object> moneyObj;
  Handle<Text> txtMoney;
  Handle<Button> BtnMoney, btnWarning;

  // Works by scale, and so apart from whether the feature is open.
  void ShowMoneyUI(bool show) { object.SetScale(show ? 1 : 0); }
  void DragMoneyUI(bool drag);

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override { UpdateStatus(); }
  void ShowMoney(const QUIEvent& event);
  void UpdateStatus();
  void UpdateCoin();
};

// Lets the pointer carry its object about.
class DragUI : public Component, public PointerTarget {
  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override { offset = object.WorldPosition() - event.pressPosition; }
  void OnDrag(const PointerEvent& event) override { object.SetWorldPosition(event.position + offset); }

  Vec2 offset{0, 0};
};

}  // namespace drophop
