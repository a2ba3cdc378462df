#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/core/handle.h"

namespace drophop {

class RoutineTask;

// A sequence that reads top to bottom and waits with `co_await`. It does nothing until `Component::StartRoutine`
// starts it or another routine awaits it. Write it as a member function with parameters by value, never as a lambda,
// and never put `co_await` inside the condition of an `if`, `while` or `switch`.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineTask* task = nullptr;
    std::exception_ptr error;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

  // Awaiting a routine runs it as a part of the caller: they are stopped together, and an exception ends both.
  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RoutineTask;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// Waits that much game time, and at least until the next tick.
class Seconds {
 public:
  explicit Seconds(double seconds) : seconds(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame caller) const;
  void await_resume() const {}

 private:
  double seconds;
};

inline Seconds NextTick() { return Seconds(0); }

// Parks a routine until `test(condition)` holds; the condition lives in the routine's own frame.
void ParkUntil(Routine::Frame caller, bool (*test)(void*), void* condition);

// Waits until the predicate holds, testing it once a tick from the next tick on.
template <class Predicate>
class Until {
  static_assert(std::is_trivially_destructible_v<Predicate>,
                "g++ 12 frees a temporary in a co_await expression twice: capture by reference");

 public:
  explicit Until(Predicate predicate) : predicate(predicate) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame caller) {
    ParkUntil(
        caller, [](void* self) { return static_cast<bool>(static_cast<Until*>(self)->predicate()); }, this);
  }
  void await_resume() const {}

 private:
  Predicate predicate;
};

// Names a started routine. An empty handle, or one whose routine has ended, ignores `Stop`.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle<RoutineTask> task) : task(task) {}

  bool IsRunning() const;
  // Stopped from inside itself, a routine goes on up to its next wait and ends there.
  void Stop() const;
  // A paused routine stays at its wait, though the time of that wait goes on passing.
  void SetPaused(bool paused) const;
  // For `co_await`: waits until the routine has ended, however it ends.
  auto Ended() const {
    return Until([routine = *this] { return !routine.IsRunning(); });
  }

 private:
  Handle<RoutineTask> task;
};

}  // namespace drophop
