/*
 * Moves tweens and sequences to a given time, forward or back. `Seek` turns the time into a loop
 * and a moment within it, and `ShowLoop` adjusts these for the loop type before the virtual `Show`
 * applies them. A sequence's `Show` in turn seeks its steps, so nesting works by recursion.
 */
#include "platform/tween/playable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/error.h"

namespace drophop {
namespace {

// Durations are floats and the clock counts sixtieths; this keeps half a second at exactly thirty ticks.
constexpr double Tolerance = 1e-5;

}  // namespace

double Playable::TotalDuration() const {
  return loops == Endless ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Playable::Seek(double time, int lap) {
  if (IsDead()) return;
  if (!hasBegun) {
    if (time + Tolerance < delay) return;
    hasBegun = true;
    Call(onStart);
    // Callbacks may kill the tween, so this is checked again before going on.
    if (IsDead()) return;
    Begin();
  }

  const bool isAtEnd = time + Tolerance >= TotalDuration();
  const double newPosition = isAtEnd ? duration * loops : std::max(0.0, time - delay);
  // With a delay of 1, a duration of 0.5 and 3 loops, time 1.7 is position 0.7: one loop passed,
  // 0.2 into the next.
  const int passedLoops = duration > 0 ? static_cast<int>((newPosition + Tolerance) / duration) : 0;
  const int newLoop = isAtEnd ? loops - 1 : passedLoops;
  const bool isForward = newPosition >= position && time + Tolerance >= delay;
  position = newPosition;

  // A single seek may pass several loops; each is still shown at its end and reported. Yoyo needs
  // no rewind, as its next loop starts where this one ended.
  while (loop < newLoop) {
    ShowLoop(duration, lap);
    Call(onStep);
    if (IsDead()) return;
    ++loop;
    if (loopType != LoopType::Yoyo) Rewind(loopType == LoopType::Incremental ? lap + loop : lap);
  }
  loop = newLoop;
  // The tolerance can start a loop a hair early, which would make the moment negative.
  ShowLoop(isAtEnd ? duration : std::max(0.0, position - loop * duration), lap);
  if (isForward) Call(onUpdate);

  // Seeking back clears the flag, so a nested tween can complete again in its sequence's next
  // loop.
  const bool wasComplete = std::exchange(isComplete, isAtEnd);
  if (!isAtEnd || wasComplete) return;
  Call(onStep);
  Call(onComplete);
}

void Playable::ShowLoop(double time, int lap) {
  const bool isReturning = loopType == LoopType::Yoyo && loop % 2 == 1;
  Show(isReturning ? duration - time : time, loopType == LoopType::Incremental ? lap + loop : lap);
}

void Playable::Call(const Action& callback) const {
  // A copy, because a callback may replace itself.
  if (callback && !IsDead()) Guarded(Action(callback));
}

void PropertyTween::Show(double time, int lap) {
  const float t = duration > 0 ? static_cast<float>(time / duration) : 1;
  // Incremental laps shift the share: 0.25 in lap 2 is 2.25, which takes a tween from 10 to 20 to
  // 32.5.
  apply(static_cast<float>(lap) + (curve.IsEmpty() ? Evaluate(ease, t) : curve.Evaluate(t)));
}

void TweenSequence::Insert(double start, std::unique_ptr<Playable> tween) {
  // An endless step would make the sequence's duration infinite and leave no place for the next
  // one.
  if (tween->loops == Endless) tween->loops = 1;
  tween->isNested = true;
  lastStart = start;
  duration = std::max(duration, start + tween->TotalDuration());
  steps.push_back({.start = start, .tween = std::move(tween)});
}

void TweenSequence::AppendInterval(double seconds) {
  lastStart = duration;
  duration += seconds;
}

void TweenSequence::AppendCallback(Action callback) {
  lastStart = duration;
  steps.push_back({.start = duration, .callback = std::move(callback)});
}

void TweenSequence::Show(double time, int lap) {
  if (time < std::exchange(cursor, time)) return StepBack(time, lap);
  for (Step& step : steps) {
    if (IsDead()) return;
    if (time + Tolerance < step.start) continue;
    if (step.tween) {
      // A completed step is left alone, so it doesn't overwrite what later steps do to the same
      // property.
      if (!step.tween->isComplete) step.tween->Seek(time - step.start, lap);
    } else if (!std::exchange(step.isCalled, true) && step.callback) {
      Guarded(step.callback);
    }
  }
}

void TweenSequence::Rewind(int lap) {
  cursor = 0;
  // Every start is at least 0, so -1 lies before all steps: callbacks are armed again and begun
  // tweens return to their start values.
  StepBack(-1, lap);
}

void TweenSequence::StepBack(double time, int lap) {
  // In reverse order, so that where several steps change one property, the earliest has the last
  // word.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (time < step->start) step->isCalled = false;
    if (step->tween && time < step->start + step->tween->TotalDuration()) step->tween->Seek(time - step->start, lap);
  }
}

}  // namespace drophop
