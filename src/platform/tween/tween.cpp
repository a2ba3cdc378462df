/*
 * Implements the handle through which tweens are set up and controlled. Each call looks up the
 * living playable and writes to its fields, doing nothing if there is none, and setters return the
 * handle for chaining. Settings that affect a timeline's layout also require that the playable is
 * neither locked nor nested.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tween_player.h"

namespace drophop {
namespace {

// The sequence behind a handle, while it still takes steps.
TweenSequence* OpenSequence(Playable* playable) {
  // The cast gives null for a plain tween, so sequence calls on one are ignored.
  return playable && !playable->isLocked && !playable->isNested ? dynamic_cast<TweenSequence*>(playable) : nullptr;
}

bool IsFree(const Playable* playable) { return playable && !playable->isLocked && !playable->isNested; }

}  // namespace

Playable* Tween::Living() const { return playable && !playable->IsDead() ? playable.Get() : nullptr; }

Tween Tween::SetEase(Ease ease) const {
  if (Playable* p = Living()) p->ease = ease;
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  // A curve with points takes precedence over the ease; an empty one leaves the ease in force.
  if (Playable* p = Living()) p->curve = curve;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // A sequence adds up a step's delay and loops when the step is inserted, so a later change would
  // no longer fit its timeline.
  if (Playable* p = Living(); IsFree(p)) p->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (Playable* p = Living(); IsFree(p)) {
    p->loops = count < 0 ? Endless : std::max(count, 1);
    p->loopType = type;
  }
  return *this;
}

Tween Tween::SetTimeScale(float timeScale) const {
  if (Playable* p = Living()) p->timeScale = timeScale;
  return *this;
}

Tween Tween::SetName(std::string_view name) const {
  if (Playable* p = Living()) p->name = name;
  return *this;
}

Tween Tween::OnStart(Action callback) const {
  if (Playable* p = Living()) p->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Action callback) const {
  if (Playable* p = Living()) p->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnStep(Action callback) const {
  if (Playable* p = Living()) p->onStep = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  if (Playable* p = Living()) p->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Append(Tween step) const {
  TweenSequence* sequence = OpenSequence(Living());
  // `Take` gets the step from the player and the sequence then owns it. Both checks come first, so
  // a refused step stays with the player.
  if (sequence && IsFree(step.Living())) sequence->Append(TweenPlayer::Current().Take(*step.playable));
  return *this;
}

Tween Tween::Join(Tween step) const {
  TweenSequence* sequence = OpenSequence(Living());
  if (sequence && IsFree(step.Living())) sequence->Join(TweenPlayer::Current().Take(*step.playable));
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  if (TweenSequence* sequence = OpenSequence(Living())) sequence->AppendInterval(seconds);
  return *this;
}

Tween Tween::AppendCallback(Action callback) const {
  if (TweenSequence* sequence = OpenSequence(Living())) sequence->AppendCallback(std::move(callback));
  return *this;
}

void Tween::Kill() const {
  // A nested tween is ignored here because its sequence drives it.
  if (Playable* p = Living(); p && !p->isNested) p->isKilled = true;
}

void Tween::Pause() const {
  if (Playable* p = Living(); p && !p->isNested) p->isPaused = true;
}

void Tween::Play() const {
  if (Playable* p = Living()) p->isPaused = false;
}

bool Tween::IsActive() const { return Living() && !playable->isComplete; }

bool Tween::IsPlaying() const { return IsActive() && !playable->isPaused; }

float Tween::TimeScale() const { return Living() ? playable->timeScale : 1; }

// The view points into the playable's own string, so it must not be kept beyond the playable's
// life or a change of name.
std::string_view Tween::Name() const { return Living() ? std::string_view(playable->name) : std::string_view(); }

}  // namespace drophop
