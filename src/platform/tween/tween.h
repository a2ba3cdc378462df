#pragma once

#include <string_view>

#include "platform/core/handlers.h"
#include "platform/scene/routine.h"
#include "platform/tween/ease.h"
#include "platform/tween/path.h"

namespace drophop {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class Playable;

enum class LoopType { Restart, Yoyo, Incremental };
constexpr int Endless = -1;

// Names a tween or a sequence. Either starts by itself in the next tween phase, reads its start value after its delay,
// and is killed when it completes or when its target is destroyed. Every call on an empty or killed one is ignored.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Handle<Playable> playable) : playable(playable) {}

  // Out-quad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetEase(const Curve& curve) const;
  Tween SetDelay(float seconds) const;
  // Only before it starts. A count of 0 means 1, a negative one `Endless`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetTimeScale(float timeScale) const;
  Tween SetName(std::string_view name) const;

  // Each replaces the callback set before: after the delay, after every change, after every loop, after the last.
  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  Tween OnStep(Action callback) const;
  Tween OnComplete(Action callback) const;

  // For sequences, and only until they start. A tween that comes too late stays out and plays on its own; a late
  // interval or callback is dropped.
  Tween Append(Tween step) const;
  // Plays alongside the step that was appended last.
  Tween Join(Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action callback) const;

  // These three ignore a tween that is part of a sequence. A killed tween stops where it is, without its callbacks.
  void Kill() const;
  void Pause() const;
  void Play() const;

  // Neither completed nor killed.
  bool IsActive() const;
  bool IsPlaying() const;
  float TimeScale() const;
  std::string_view Name() const;
  explicit operator bool() const { return IsActive(); }
  friend bool operator==(const Tween&, const Tween&) = default;

  // For `co_await`: waits until the tween has completed or been killed.
  auto Ended() const {
    return Until([tween = *this] { return !tween.IsActive(); });
  }

 private:
  Playable* Living() const;

  Handle<Playable> playable;
};

// The first argument of each is the tween's target, by which `Kill` finds it. Durations are in seconds.
namespace tween {

Tween Sequence(const Tracked& target);
// Hands `apply` the eased share of the way, from 0 to 1.
Tween Value(const Tracked& target, float duration, std::function<void(float)> apply);

// To a position in the parent.
Tween Move(Object& object, Vec2 to, float duration);
Tween MoveX(Object& object, float to, float duration);
Tween MoveY(Object& object, float to, float duration);
// To a world (or canvas) point.
Tween MoveWorld(Object& object, Vec2 to, float duration);
Tween MoveWorldY(Object& object, float to, float duration);
// Additive: moves of one object that run at once add up.
Tween MoveBy(Object& object, Vec2 offset, float duration);
// At an even speed along a path given in the parent's space.
Tween Along(Object& object, Path path, float duration);
// Rattles the position and fades out: `vibrato` jumps a second, each turning by up to `randomness` degrees more or
// less than right back. Additive.
Tween Shake(Object& object, float duration, float strength, int vibrato = 10, float randomness = 90);

Tween Scale(Object& object, Vec2 to, float duration);
Tween Scale(Object& object, float to, float duration);
Tween ScaleX(Object& object, float to, float duration);

// To the angle as written, so turns past 360 degrees count in full.
Tween Rotate(Object& object, float degrees, float duration);
// Additive.
Tween RotateBy(Object& object, float degrees, float duration);

Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);
Tween Fill(Image& image, float amount, float duration);

// Kills the tweens and sequences of this very target: an object's moves, but not the fade of its image.
void Kill(const Tracked& target);

}  // namespace tween
}  // namespace drophop
