#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_local.h"

namespace drophop {

// Why the game is not running. It goes on when no reason is left.
enum class Suspension { Background, Advert, Count };

// The tree of objects and the tick that drives it. There is one at a time.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene& Current();
  static bool Exists() { return current != nullptr; }

  Object& Root() const { return *root; }
  // The first component of that type in the scene, active or not; null when there is none.
  template <class T>
  static T* Find() {
    return Current().Root().GetInChildren<T>();
  }

  // Runs `build`, then wakes the components that it added, in the order in which it added them.
  void Build(const Action& build);

  // One sixtieth of a second. While the game is suspended only input, services and destructions run.
  void Tick();

  // Runs `action` among the replies and service callbacks of the next tick, unless its owner is gone by then.
  static void Post(const Tracked& owner, Action action);

  // The first reason pauses the game and takes its focus; the end of the last gives both back.
  static void Suspend(Suspension reason);
  static void Resume(Suspension reason);
  static bool IsSuspended() { return Current().suspensions.any(); }
  static bool IsSuspended(Suspension reason) { return Current().suspensions[static_cast<size_t>(reason)]; }

  // The orderly end: every woken component hears `OnApplicationQuit`, after which `onQuit` is called.
  void Quit();
  Handlers<> onQuit;

  // Calls a hook of every live component.
  void Broadcast(const std::function<void(Component&)>& call);

  RoutineScheduler& Routines() { return routines; }
  TimerService& Timers() { return timers; }

 private:
  friend class Component;
  friend class Object;
  friend void AtSceneEnd(Action release);

  struct Posted {
    Identity owner;
    Action action;
  };

  void Welcome(Component& component);
  void Enlist(Component& component);
  void SetSuspension(Suspension reason, bool applies);
  std::vector<Component*> WokenComponents(const Object& top) const;

  void DeliverPosted();
  void RunStarts();
  void Run(TickHook hook, void (Component::*method)());
  void RunDestructions();

  static inline Scene* current = nullptr;

  std::unique_ptr<Object> root;
  RoutineScheduler routines;
  TimerService timers;
  std::bitset<static_cast<size_t>(Suspension::Count)> suspensions;

  int buildDepth = 0;
  std::vector<Component*> unwired;
  // A stack shared by nested activations, so that switching an object allocates nothing.
  std::vector<Component*> reconciling;
  std::vector<Handle<Component>> unstarted;
  std::array<std::vector<Handle<Component>>, static_cast<size_t>(TickHook::Count)> listeners;
  std::vector<Posted> posted;
  std::vector<Handle<Object>> doomed;
  std::vector<Action> releases;
};

}  // namespace drophop
