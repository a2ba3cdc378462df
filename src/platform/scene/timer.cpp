/*
 * Offers two kinds of delayed call. `Register` makes a timer whose state is shared by the caller's
 * copies and the service, which fires it from `Advance`; `Schedule` wraps the task in a routine of
 * the owner, so it ends when that routine does.
 */
#include "platform/scene/timer.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/scene.h"

namespace drophop {
namespace {

Routine DoTask(float delay, Timer::Task task) {
  co_await Seconds(delay);
  task();
}

}  // namespace

Timer Timer::Register(const Tracked& owner, float seconds, Action action, std::string_view name) {
  Timer timer;
  // Half a second registered at tick 120 is 30 ticks, so it is due at 150.
  timer.state = std::make_shared<State>(State{.owner = owner.Id(),
                                              .name = std::string(name),
                                              .action = std::move(action),
                                              .duration = seconds,
                                              .startTick = Time::Tick(),
                                              .dueTick = Time::Tick() + Time::TicksFor(seconds)});
  Scene::Current().Timers().Add(timer);
  return timer;
}

void Timer::Schedule(Component& owner, float delay, Task task) { owner.StartRoutine(DoTask(delay, std::move(task))); }

// Only marks the shared state; the service drops the entry at the end of its next `Advance`. After
// firing it has no effect.
void Timer::Cancel() const {
  if (IsPending()) state->isCancelled = true;
}

bool Timer::IsPending() const { return state && !state->isCancelled && !state->isCompleted && state->owner.IsAlive(); }

float Timer::Elapsed() const {
  if (!state) return 0;
  return std::min(state->duration, static_cast<float>(Time::Tick() - state->startTick) * Time::Delta);
}

void TimerService::Cancel(const Tracked& owner, std::string_view name) {
  for (const Timer& timer : timers) {
    if (timer.state->owner == owner.Id() && timer.state->name == name) timer.Cancel();
  }
}

void TimerService::Advance() {
  for (size_t i = 0, count = timers.size(); i < count; ++i) {
    Timer::State& state = *timers[i].state;
    if (Time::Tick() < state.dueTick || !timers[i].IsPending()) continue;
    // Marked before the action runs, so the action sees its own timer as completed. Moving the
    // action out frees its captures after the call, even if a copy of the timer is kept.
    state.isCompleted = true;
    Guarded(std::exchange(state.action, {}));
  }
  std::erase_if(timers, [](const Timer& timer) { return !timer.IsPending(); });
}

}  // namespace drophop
