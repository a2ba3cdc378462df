#pragma once

#include "foundation/events/event_bus.h"
#include "foundation/helpers/singleton.h"

namespace drophop {

enum class enQUIEventID {
  None,
  Reward_Status_Change,  // `bool_param1`: whether the cash features are open
  MAX_Tag,
};

using QUIEventParams = EventParams;
using QUIEvent = BusEvent<enQUIEventID>;

// The reward service's own bus. A listener is a method `void (const QUIEvent&)`.
class QUIEventManager : public Singleton<QUIEventManager> {
 public:
  template <class Target, class Method>
  void AddUIEventListener(enQUIEventID eventID, Target* target, Method method) {
    bus.Add(eventID, target, method);
  }
  template <class Method>
  void RemoveUIEventListener(enQUIEventID eventID, const Tracked* target, Method method) {
    bus.Remove(eventID, target, method);
  }
  bool HasUIEventListener(enQUIEventID eventID) { return bus.Has(eventID); }

  void DispatchUIEvent(enQUIEventID eventID, QUIEventParams par = {}) { bus.Dispatch({eventID, std::move(par)}); }
  void DispatchUIEvent(const QUIEvent& event) { bus.Dispatch(event); }

 private:
  EventBus<enQUIEventID> bus;
};

}  // namespace drophop
