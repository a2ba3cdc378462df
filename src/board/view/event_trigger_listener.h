#pragma once

#include "platform/scene/object.h"
#include "platform/ui/pointer_target.h"

namespace drophop {

// Hands the pointer events of its object to whoever subscribes.
class EventTriggerListener : public Component, public PointerTarget {
 public:
  using VoidDelegate = Handlers<Object&>;

  // Adds a listener to an object that has none.
  static EventTriggerListener& Get(Object& go) { return go.GetOrAdd<EventTriggerListener>(); }

  VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

 private:
  void OnPointerClick(const PointerEvent&) override { onClick(object); }
  void OnPointerDown(const PointerEvent&) override { onDown(object); }
  void OnPointerEnter(const PointerEvent&) override { onEnter(object); }
  void OnPointerExit(const PointerEvent&) override { onExit(object); }
  void OnPointerUp(const PointerEvent&) override { onUp(object); }
  void OnSelect() override { onSelect(object); }
  void OnUpdateSelected() override { onUpdateSelect(object); }
};

}  // namespace drophop
