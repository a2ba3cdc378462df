#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handlers.h"

namespace drophop {

class Component;

// Names a one-shot timer of game time, and still answers for it after it has fired. A timer is dropped with its
// owner, but goes on while the owner is inactive.
class Timer {
 public:
  using Task = Action;

  static Timer Register(const Tracked& owner, float seconds, Action action, std::string_view name = {});
  // Runs `task` once after `delay` seconds, unless the owner is deactivated or destroyed first.
  static void Schedule(Component& owner, float delay, Task task);

  // False until a timer has been assigned.
  explicit operator bool() const { return state != nullptr; }
  void Cancel() const;
  bool IsPending() const;
  bool IsCompleted() const { return state && state->isCompleted; }
  float Duration() const { return state ? state->duration : 0; }
  // Never more than the duration.
  float Elapsed() const;

 private:
  friend class TimerService;
  struct State {
    Identity owner;
    std::string name;
    Action action;
    float duration;
    int64_t startTick;
    int64_t dueTick;
    bool isCancelled = false;
    bool isCompleted = false;
  };

  std::shared_ptr<State> state;
};

// Holds the pending timers of a scene.
class TimerService {
 public:
  void Add(Timer timer) { timers.push_back(std::move(timer)); }
  void Cancel(const Tracked& owner, std::string_view name);
  void Advance();
  void Clear() { timers.clear(); }
  size_t Count() const { return timers.size(); }

 private:
  std::vector<Timer> timers;
};

}  // namespace drophop
