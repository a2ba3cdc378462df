/*
 * Keeps a component's hooks in step with its own switch and its object's activity, and hands its
 * routines and timers to the scene.
 */
#include "platform/scene/component.h"

#include "platform/core/error.h"
#include "platform/scene/scene.h"

namespace drophop {

// The static pointer must be set before a component is constructed, because the reference is bound
// through it.
Component::Component() : object(*objectUnderConstruction) {}

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  if (!object.IsActiveInHierarchy()) {
    Log::Warning("a routine cannot start on the inactive object {}", object.Path());
    return {};
  }
  return Scene::Current().Routines().Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) { Scene::Current().Routines().Stop(*this, name); }

void Component::Invoke(std::string_view name, float seconds, Action action) {
  Timer::Register(*this, seconds, std::move(action), name);
}

void Component::CancelInvoke(std::string_view name) { Scene::Current().Timers().Cancel(*this, name); }

void Component::Reconcile() {
  if (!isWired) return;
  if (!isAwake && object.IsActiveInHierarchy()) {
    isAwake = true;
    Guarded([this] { Awake(); });
  }
  // Worked out after Awake, so a component that disables itself there never gets OnEnable.
  const bool shouldLive = isAwake && isEnabled && object.IsActiveInHierarchy();
  if (shouldLive == isLive) return;
  // Set before the hook runs, so a hook that calls SetEnabled is compared with the new state.
  isLive = shouldLive;
  if (isLive) Scene::Current().Enlist(*this);
  Guarded([this] { isLive ? OnEnable() : OnDisable(); });
}

}  // namespace drophop
