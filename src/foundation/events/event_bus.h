#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/core/error.h"
#include "platform/core/geometry.h"
#include "platform/core/handlers.h"
#include "platform/core/log.h"

namespace drophop {

struct EventParams {
  int int_param1 = 0;
  int int_param2 = 0;
  int64_t long_param1 = 0;
  int64_t long_param2 = 0;
  std::string str_gameType;
  bool bool_param1 = false;
  float float_param1 = 0;
  Color color_param1{0, 0, 0, 0};
};

template <class EventId>
struct BusEvent {
  EventId m_eventID = EventId::None;
  EventParams m_eventParams;
};

// Calls the listeners of an event at once, in the order in which they were added. A listener may raise events and
// change the listeners meanwhile. One that throws ends that event with a warning, and the raiser goes on.
template <class EventId>
class EventBus {
 public:
  using Event = BusEvent<EventId>;

  // A method of a target is held once, until the target is gone: adding it again moves it to the end.
  template <class Target, class Base>
  void Add(EventId id, Target* target, void (Base::*method)(const Event&)) {
    ListenersOf(id).Add(target, method);
  }

  template <class Base>
  void Remove(EventId id, const Tracked* target, void (Base::*method)(const Event&)) {
    ListenersOf(id).Remove(target, method);
  }

  bool Has(EventId id) { return !ListenersOf(id).IsEmpty(); }

  void Dispatch(const Event& event) {
    const auto& handlers = ListenersOf(event.m_eventID);
    try {
      handlers(event);
    } catch (const FatalError&) {
      throw;
    } catch (const std::exception& error) {
      Log::Warning("a listener of event {} failed: {}", static_cast<int>(event.m_eventID), error.what());
    }
  }

 private:
  Handlers<const Event&>& ListenersOf(EventId id) {
    const auto slot = static_cast<size_t>(id);
    if (slot >= listeners.size()) throw std::out_of_range("the event id " + std::to_string(slot) + " has no slot");
    return listeners[slot];
  }

  std::array<Handlers<const Event&>, static_cast<size_t>(EventId::MAX_Tag)> listeners;
};

}  // namespace drophop
