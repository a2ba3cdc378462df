#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_local.h"

namespace drophop {

// Starts a routine that can be paused, resumed, stopped and run again from its beginning.
class RoutineController {
 public:
  enum class State { Running = 1, Paused, Stopped };

  // `make` returns a fresh call of the routine.
  RoutineController(Component& owner, std::function<Routine()> make) : owner(owner), make(std::move(make)) {
    Restart();
  }

  int Id() const { return id; }
  State CurrentState() const { return routine.IsRunning() ? state : State::Stopped; }

  void Pause() { Enter(State::Paused); }
  void Resume() { Enter(State::Running); }
  void Stop() { routine.Stop(); }
  void Restart() {
    Stop();
    state = State::Running;
    routine = owner->StartRoutine(make());
  }

 private:
  void Enter(State next) {
    state = next;
    routine.SetPaused(next == State::Paused);
  }

  static inline SceneLocal<int> count;

  int id = ++*count;
  Handle<Component> owner;
  std::function<Routine()> make;
  RoutineHandle routine;
  State state = State::Running;
};

}  // namespace drophop
