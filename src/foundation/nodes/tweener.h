#pragma once

#include <optional>
#include <vector>

#include "foundation/nodes/base.h"
#include "platform/tween/tween.h"

namespace drophop::Vrex {

// Owns its tweens, grouped into tracks that it can stop, pause and resume together. Steps go to the current track and
// play one after another; `Sequence` closes the track, so that the next step opens one that plays alongside:
//
//   Scale(0.2f, 1.05f).SetEase(Ease::InSine);
//   Scale(0.1f, 1);
//   Sequence();
//   Fade(0.2f, 1);
//   Sequence();
//
// Close every track. One that is left open stays current after it has played, and drops the callbacks added later.
class Tweener : public Base {
 public:
  // The tracks of a button's own press animations, which outlive its being hidden.
  static constexpr std::string_view ButtonAnimation = "button.animation";

  // Each appends a step of `time` seconds and returns it, for its ease. One that needs a component which the object
  // does not carry appends nothing.
  Tween Scale(float time, Vec2 scale);
  Tween Scale(float time, float scale) { return Scale(time, {scale, scale}); }
  Tween MoveBy(float time, Vec2 offset);
  Tween RotateBy(float time, float degrees);
  Tween Fade(float time, float fade);
  Tween Color(float time, drophop::Color color);
  Tween Progress(float time, float value);

  Tween Delay(float time) { return GetSequence().AppendInterval(time); }
  // Runs when the track gets this far.
  void Finish(Action callback) { GetSequence().AppendCallback(std::move(callback)); }
  // Runs when the whole track has ended.
  void End(Action callback) { GetSequence().OnComplete(std::move(callback)); }
  // Runs at the end of each of the track's loops.
  void Complete(Action callback) { GetSequence().OnStep(std::move(callback)); }
  void Loops(int count, LoopType type) { GetSequence().SetLoops(count, type); }
  void Name(std::string_view name) { GetSequence().SetName(name); }
  void Sequence() { sequence.reset(); }

  // The current track; opens one when there is none.
  Tween GetSequence();
  // The step that was appended last.
  Tween GetTween() const { return tween; }
  // The newest playing track of that name.
  Tween GetTween(std::string_view name) const;
  const std::vector<Tween>& GetTweens() const { return sequences; }

  // Without `reset` the button animations go on; with it they stop, and so does every other tween of the object.
  void StopTweens(bool reset);
  void StopTween(std::string_view name);
  void PauseTweens();
  void ResumeTweens();

 private:
  void CreateSequence();
  Tween Append(Tween step);
  template <class Chosen>
  void DestroySequences(Chosen isChosen);

  std::vector<Tween> sequences;
  Tween tween;
  std::optional<Tween> sequence;
};

}  // namespace drophop::Vrex
