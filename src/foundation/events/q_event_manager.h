#pragma once

#include "foundation/events/event_bus.h"
#include "foundation/helpers/singleton.h"

namespace drophop {

enum class Q_EventID {
  None,
  InitMap,
  ChangeCoin,
  ChangeMoney,
  ChangeBall,
  ChangeAddBallCd,  // `int_param1`: seconds until the next free ball
  LevelUp,
  MAX_Tag,  // the ids from here on have no listeners and cannot be raised
  ChangeTime,
};

using Q_EventParams = EventParams;
using Q_Event = BusEvent<Q_EventID>;

// The game-wide bus. A listener is a method `void (const Q_Event&)`; it reads a new balance from the player store.
class Q_EventManager : public Q_Singleton<Q_EventManager> {
 public:
  template <class Target, class Method>
  void AddEventListener(Q_EventID eventID, Target* target, Method method) {
    bus.Add(eventID, target, method);
  }
  template <class Method>
  void RemoveEventListener(Q_EventID eventID, const Tracked* target, Method method) {
    bus.Remove(eventID, target, method);
  }
  bool HasUIEventListener(Q_EventID eventID) { return bus.Has(eventID); }

  void DispatchEvent(Q_EventID eventID, Q_EventParams par = {}) { bus.Dispatch({eventID, std::move(par)}); }
  void DispatchEvent(const Q_Event& event) { bus.Dispatch(event); }

 private:
  EventBus<Q_EventID> bus;
};

}  // namespace drophop
