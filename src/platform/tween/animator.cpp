/*
 * Runs clips as a state machine: `onComplete` calls `OnClipEnd`, which enters the ended state's
 * `next`, and entering a state plays the clip of that name.
 */
#include "platform/tween/animator.h"

namespace drophop {

Clip& Animator::AddState(const std::string& name, State state) {
  if (states.empty()) firstState = name;
  states[name] = std::move(state);
  return AddClip(name);
}

void Animator::Awake() {
  onComplete.Add(this, &Animator::OnClipEnd);
  if (CurrentState().empty() && !states.empty()) Enter(firstState);
}

void Animator::OnClipEnd(const std::string& name) {
  if (const std::string& next = states.at(name).next; !next.empty()) Enter(next);
}

}  // namespace drophop
