/*
 * Drives the game one tick at a time. Components enter through `Welcome`, or in a batch through
 * `Build`, and `Enlist` puts them on the lists that `Tick` walks phase by phase. Those lists hold
 * handles and are walked by index, so hooks may add or remove components meanwhile. Hooks run
 * under `Guarded`, and destruction comes last in the tick, after the phases that may still use the
 * objects.
 */
#include "platform/scene/scene.h"

#include "platform/core/error.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/display.h"
#include "platform/ui/input.h"

namespace drophop {

// Releases run last in, first out, so a value may still use one that was registered before it.
void AtSceneEnd(Action release) { Scene::Current().releases.push_back(std::move(release)); }

Scene::Scene() : root(new Object("scene", nullptr)) {
  if (current) throw std::logic_error("only one scene can exist at a time");
  current = this;
  Time::tick = 0;
  root->size = Display::CanvasSize();
}

// Routines, timers, posted actions and tweens go before the tree, since they may refer to its
// objects. `current` is cleared last, so code that runs during the teardown can still reach the
// scene.
Scene::~Scene() {
  routines.Clear();
  timers.Clear();
  posted.clear();
  TweenPlayer::Current().Clear();
  root.reset();
  while (!releases.empty()) {
    const Action release = std::move(releases.back());
    // Popped before it runs, because a release may register another one; the loop then runs that
    // too.
    releases.pop_back();
    release();
  }
  current = nullptr;
}

Scene& Scene::Current() {
  if (!current) throw std::logic_error("no scene is running");
  return *current;
}

// Builds may nest: only the outermost one wakes the components, and if it fails it forgets those
// still waiting.
void Scene::Build(const Action& build) {
  ++buildDepth;
  try {
    build();
  } catch (...) {
    if (--buildDepth == 0) unwired.clear();
    throw;
  }
  if (--buildDepth > 0) return;
  const std::vector<Component*> built = std::exchange(unwired, {});
  // Two passes, so that the first component to wake finds the others of its batch wired already.
  for (Component* component : built) component->isWired = true;
  for (Component* component : built) component->Reconcile();
}

void Scene::Welcome(Component& component) {
  if (buildDepth > 0) {
    unwired.push_back(&component);
    return;
  }
  component.isWired = true;
  component.Reconcile();
}

void Scene::Enlist(Component& component) {
  if (!component.hasStarted) unstarted.emplace_back(component);
  // Only hooks not yet listed are added, or a component would be called twice a tick. With hooks
  // 0110 overridden and 0010 listed, 0100 is missing, and only list 2 gains an entry.
  const unsigned missing = component.overriddenHooks & ~component.listedHooks;
  for (size_t hook = 0; hook < listeners.size(); ++hook) {
    if (missing >> hook & 1) listeners[hook].emplace_back(component);
  }
  component.listedHooks = component.overriddenHooks;
}

void Scene::Tick() {
  if (!IsSuspended()) ++Time::tick;
  Input::Deliver();
  DeliverPosted();
  Run(TickHook::ServiceUpdate, &Component::ServiceUpdate);
  // Asked again, because a posted action or a service may have suspended or resumed the game since
  // the clock was advanced.
  if (!IsSuspended()) {
    RunStarts();
    Run(TickHook::FixedUpdate, &Component::FixedUpdate);
    Run(TickHook::Simulate, &Component::Simulate);
    Run(TickHook::Update, &Component::Update);
    routines.Advance();
    timers.Advance();
    TweenPlayer::Current().Advance();
    Run(TickHook::Animate, &Component::Animate);
    Run(TickHook::LateUpdate, &Component::LateUpdate);
  }
  RunDestructions();
}

void Scene::Post(const Tracked& owner, Action action) { Current().posted.push_back({owner.Id(), std::move(action)}); }

void Scene::DeliverPosted() {
  // The list is taken out first, so an action posted during delivery waits for the next tick.
  for (const Posted& entry : std::exchange(posted, {})) {
    if (entry.owner.IsAlive()) Guarded(entry.action);
  }
}

void Scene::RunStarts() {
  // By index: a start hook may bring more components to life, and they start in this same phase.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    if (!component || !component->isLive || component->hasStarted) continue;
    // Set before the call, so a start hook that throws is not run again, and a duplicate entry is
    // skipped.
    component->hasStarted = true;
    Guarded([component] { component->Start(); });
  }
  unstarted.clear();
}

void Scene::Run(TickHook hook, void (Component::*method)()) {
  auto& list = listeners[static_cast<size_t>(hook)];
  const bool needsStart = hook != TickHook::ServiceUpdate;
  bool hasLeavers = false;
  // Components listed during the loop are first called in the next run. Leavers stay in place
  // until the loop is over, which keeps the indices valid.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (!component || !component->isLive) {
      hasLeavers = true;
    } else if (component->hasStarted || !needsStart) {
      Guarded([&] { (component->*method)(); });
    }
  }
  if (!hasLeavers) return;
  std::erase_if(list, [hook](const Handle<Component>& entry) {
    if (entry && entry->isLive) return false;
    // Clearing the bit lets `Enlist` list the component again if it comes back to life.
    if (entry) entry->listedHooks &= static_cast<uint8_t>(~(1u << static_cast<unsigned>(hook)));
    return true;
  });
}

void Scene::RunDestructions() {
  // By index, since a hook called here may doom further objects, which then go in this same pass.
  for (size_t i = 0; i < doomed.size(); ++i) {
    Object* object = doomed[i].Get();
    if (!object) continue;
    object->SetActive(false);
    for (Component* component : WokenComponents(*object)) Guarded([component] { component->OnDestroy(); });
  }
  // Routines go before their owners, so that their locals can still reach them.
  const std::vector<Handle<Object>> dead = std::exchange(doomed, {});
  routines.Sweep();
  for (const Handle<Object>& object : dead) {
    // The detached object is dropped at once, together with its subtree. If a child is also on the
    // list, its handle is empty by then.
    if (object) object->Detach();
  }
}

std::vector<Component*> Scene::WokenComponents(const Object& top) const {
  std::vector<Component*> woken;
  top.Visit([&](Component& component) {
    if (component.isAwake) woken.push_back(&component);
  });
  return woken;
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : WokenComponents(*root)) {
    // Checked just before the call, as an earlier component may have switched this one off.
    if (component->isLive) Guarded([&] { call(*component); });
  }
}

void Scene::Suspend(Suspension reason) { Current().SetSuspension(reason, true); }

void Scene::Resume(Suspension reason) { Current().SetSuspension(reason, false); }

void Scene::SetSuspension(Suspension reason, bool applies) {
  const bool wasSuspended = suspensions.any();
  suspensions[static_cast<size_t>(reason)] = applies;
  // Only a change between no reason and some reason is announced. If an advert is showing when the
  // game goes to the background, nothing is sent, nor when just one of the two ends.
  if (suspensions.any() == wasSuspended) return;
  if (applies) Input::ReleasePointer();
  Broadcast([applies](Component& component) { component.OnApplicationFocus(!applies); });
  Broadcast([applies](Component& component) { component.OnApplicationPause(applies); });
}

void Scene::Quit() {
  // Unlike `Broadcast`, this also reaches components that woke once but are not live now.
  for (Component* component : WokenComponents(*root)) Guarded([component] { component->OnApplicationQuit(); });
  Guarded([this] { onQuit(); });
}

}  // namespace drophop
