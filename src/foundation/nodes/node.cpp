/*
 * Switches a node's object on and off, with `states.create` recording which it is; hiding a
 * created pooled node also releases it to its pool.
 */
#include "foundation/nodes/node.h"

#include "foundation/nodes/pool.h"

namespace drophop::Vrex {

Node& Node::Create(bool action) {
  // Set before the object is activated, so a `Start` or nested `Create` that follows finds the
  // node created and returns here.
  if (std::exchange(states.create, true)) return *this;
  object.SetActive(true);
  if (action) OnCreate();
  return *this;
}

void Node::Destroy(bool action) {
  const bool wasCreated = std::exchange(states.create, false);
  // `Destroy(true)` on a hidden node ends here, while `Destroy(false)` still switches the object
  // off, as `Start` needs.
  if (!wasCreated && action) return;
  object.SetActive(false);
  if (wasCreated && states.pool && pool) pool->Destroy(poolIndex);
  if (!action) return;
  StopTweens(true);
  OnDestroy();
}

void Node::Pause() {
  if (!std::exchange(isPaused, true)) PauseTweens();
}

void Node::Resume() {
  if (std::exchange(isPaused, false)) ResumeTweens();
}

void Node::Awake() {
  Tweener::Awake();
  OnStart();
}

void Node::Start() {
  if (states.create || autocreate) {
    Create(true);
  } else {
    Destroy(false);
  }
}

void Entities::Text::SetText(std::string text) {
  parameter = std::move(text);
  if (GetComponents().text) GetComponents().text->text = parameter;
}

}  // namespace drophop::Vrex
