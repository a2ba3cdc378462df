/*
 * Routes an object's pointer events to callbacks registered by type. `AddTriggersListener` reuses
 * the target's helper or adds one, and files the callback in a map under its type. Each pointer
 * override hands its event to `Raise`, which calls whatever is filed there.
 */
#pragma once

#include <map>

#include "platform/scene/object.h"
#include "platform/ui/pointer_target.h"

namespace drophop {

// The order matters: the drag types have to stay last, because `TakesDrags` counts everything from
// `BeginDrag` on as a drag.
enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag
};

// Hands the pointer events of any object to callbacks.
class Q_EventTriggerHelper : public Component, public PointerTarget {
 public:
  static void AddTriggersListener(Object& target, EventTriggerType type,
                                  std::function<void(const PointerEvent&)> callback) {
    target.GetOrAdd<Q_EventTriggerHelper>().triggers[type].Add(&target, std::move(callback));
  }

 private:
  using enum EventTriggerType;

  void OnPointerEnter(const PointerEvent& event) override { Raise(PointerEnter, event); }
  void OnPointerExit(const PointerEvent& event) override { Raise(PointerExit, event); }
  void OnPointerDown(const PointerEvent& event) override { Raise(PointerDown, event); }
  void OnPointerUp(const PointerEvent& event) override { Raise(PointerUp, event); }
  void OnPointerClick(const PointerEvent& event) override { Raise(PointerClick, event); }
  void OnBeginDrag(const PointerEvent& event) override { Raise(BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Raise(Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Raise(EndDrag, event); }
  // The map is sorted by type, so a key at or after `BeginDrag` exists only if a drag callback was
  // added. With `PointerClick` alone the answer is false; with `EndDrag` it is true.
  bool TakesDrags() const override { return triggers.lower_bound(BeginDrag) != triggers.end(); }

  void Raise(EventTriggerType type, const PointerEvent& event) const {
    // Checked first because `at` throws for a type without an entry, and most objects register
    // only some types.
    if (triggers.contains(type)) triggers.at(type)(event);
  }

  std::map<EventTriggerType, Handlers<const PointerEvent&>> triggers;
};

}  // namespace drophop
