#pragma once

#include <string_view>

#include "platform/core/handlers.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"
#include "platform/scene/timer.h"

namespace drophop {

class Collider;
class Object;
struct Contact;
struct Placement;

// The hooks that run every tick, in the order in which they run.
enum class TickHook { ServiceUpdate, FixedUpdate, Simulate, Update, Animate, LateUpdate, Count };

// A piece of behaviour on a scene object. Made by `Object::Add`, and owned by that object.
class Component : public Tracked {
 public:
  Component();

  // The object that carries this component.
  Object& object;

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active all the way up.
  bool IsLive() const { return isLive; }

  // Runs the routine at once, up to its first wait. It ends when this component's object is deactivated, and does not
  // start on an inactive one.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines() { ++routineEpoch; }

  // A one-shot timer owned by this component.
  Timer After(float seconds, Action action) { return Timer::Register(*this, seconds, std::move(action)); }
  // The same under a name, by which `CancelInvoke` finds it.
  void Invoke(std::string_view name, float seconds, Action action);
  void CancelInvoke(std::string_view name);

  // Once, when the object is first active; objects built together are all wired before the first one wakes.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the component's first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  // When the object is destroyed in a running scene; not when the whole scene ends.
  virtual void OnDestroy() {}

  // For services only: delivers replies and callbacks, also while the game is suspended.
  virtual void ServiceUpdate() {}
  // Just before the physics step.
  virtual void FixedUpdate() {}
  // The physics step itself.
  virtual void Simulate() {}
  virtual void Update() {}
  // After the tweens; keyframe clips advance here.
  virtual void Animate() {}
  virtual void LateUpdate() {}

  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  // Reaches every component that has woken, inactive ones too.
  virtual void OnApplicationQuit() {}
  virtual void OnDisplayResize() {}

  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // Lets a live component change how its object, and all below it, are drawn and hit.
  virtual void Compose(Placement&) const {}

 private:
  friend class Object;
  friend class RoutineTask;
  friend class Scene;

  // Calls whatever hooks bring the component in line with its own and its object's switches.
  void Reconcile();

  static inline Object* objectUnderConstruction = nullptr;

  // Raised to end every routine that was started before.
  uint32_t routineEpoch = 0;
  // One bit for each `TickHook`: those that the class overrides, and those whose list holds this component.
  uint8_t overriddenHooks = 0;
  uint8_t listedHooks = 0;
  bool isEnabled = true;
  bool isWired = false;
  bool isAwake = false;
  bool isLive = false;
  bool hasStarted = false;
};

// Which tick hooks a class overrides, so that the others cost it nothing. An override that is private counts too.
template <class T>
constexpr uint8_t OverriddenHooks() {
  using Inherited = void (Component::*)();
  const bool inherited[] = {requires {requires std::same_as<decltype(&T::ServiceUpdate), Inherited>;
}
, requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; }
, requires { requires std::same_as<decltype(&T::Simulate), Inherited>; }
, requires { requires std::same_as<decltype(&T::Update), Inherited>; }
, requires { requires std::same_as<decltype(&T::Animate), Inherited>; }
, requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }
,
};  // namespace drophop
uint8_t hooks = 0;
for (int hook = 0; hook < static_cast<int>(TickHook::Count); ++hook) hooks |= !inherited[hook] << hook;
return hooks;
}

}  // namespace drophop
