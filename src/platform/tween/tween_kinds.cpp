/*
 * Creates the concrete tweens and hands them to the current `TweenPlayer`. Most go through `Make`,
 * which takes a function that runs after the delay and returns the one that applies each share.
 * `To` builds on it for moving a field to a fixed value, and `Additive` for changes that add up
 * with others. Shares can leave the range 0 to 1, through back eases or incremental loops.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

// A tween never outlives its target, so the closures here may hold on to the target's fields.
namespace drophop::tween {
namespace {

using Apply = PropertyTween::Apply;

Tween Make(const Tracked& target, float duration, std::function<Apply()> begin) {
  // A negative duration counts as 0, which shows the end value at once.
  return TweenPlayer::Current().Add(std::make_unique<PropertyTween>(target, std::max(duration, 0.f), std::move(begin)));
}

Vec2 Mix(Vec2 from, Vec2 to, float share) { return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)}; }
float Mix(float from, float to, float share) { return std::lerp(from, to, share); }
using drophop::Mix;

template <class T>
Tween To(const Tracked& target, T& field, T to, float duration) {
  // The outer closure runs when the delay is over, so `from` is the field's value at that moment,
  // after earlier steps of a sequence have moved it. From 10 to 20, a share of 0.25 gives 12.5.
  return Make(target, duration, [&field, to]() -> Apply {
    return [&field, from = field, to](float share) { field = Mix(from, to, share); };
  });
}

// Adds the change in `offsetAt` since the last step, and so leaves room for whatever else moves the field.
template <class T, class OffsetAt>
Tween Additive(const Tracked& target, T& field, float duration, OffsetAt offsetAt) {
  return Make(target, duration, [&field, offsetAt]() -> Apply {
    // `added` remembers what this tween has contributed so far. For an offset of 10, shares 0.3
    // and then 0.5 add 3 and then 2; a falling share subtracts again.
    return [&field, offsetAt, added = T{}](float share) mutable {
      const T offset = offsetAt(share);
      field += offset - std::exchange(added, offset);
    };
  });
}

}  // namespace

Tween Sequence(const Tracked& target) { return TweenPlayer::Current().Add(std::make_unique<TweenSequence>(target)); }

Tween Value(const Tracked& target, float duration, std::function<void(float)> apply) {
  // There is no start value to read, so beginning just returns the given function.
  return Make(target, duration, [apply = std::move(apply)] { return apply; });
}

Tween Move(Object& object, Vec2 to, float duration) { return To(object, object.position, to, duration); }
// Only one component is referenced, so an X and a Y move can run side by side.
Tween MoveX(Object& object, float to, float duration) { return To(object, object.position.x, to, duration); }
Tween MoveY(Object& object, float to, float duration) { return To(object, object.position.y, to, duration); }

Tween MoveWorld(Object& object, Vec2 to, float duration) {
  return Make(object, duration, [&object, to]() -> Apply {
    return [&object, from = object.WorldPosition(), to](float share) { object.SetWorldPosition(Mix(from, to, share)); };
  });
}

Tween MoveWorldY(Object& object, float to, float duration) {
  return Make(object, duration, [&object, to]() -> Apply {
    return [&object, from = object.WorldPosition().y, to](float share) {
      // The x is read anew at each step, so other movement along x is kept.
      object.SetWorldPosition({object.WorldPosition().x, Mix(from, to, share)});
    };
  });
}

Tween MoveBy(Object& object, Vec2 offset, float duration) {
  return Additive(object, object.position, duration, [offset](float share) { return offset * share; });
}

Tween Along(Object& object, Path path, float duration) {
  return Value(object, duration,
               [&object, path = std::move(path)](float share) {
                 // Equal shares cover equal distances, which with the linear ease gives the even
                 // speed. The position is set outright, whatever it was before.
                 object.position = path.PositionAt(share * path.Length());
               })
      .SetEase(Ease::Linear);
}

Tween Shake(Object& object, float duration, float strength, int vibrato, float randomness) {
  // At least two jumps, so that there is a stop away from rest. A vibrato of 10 over 0.5 seconds
  // gives 5 jumps, with stops at 1, 0.8, 0.6 and 0.4 of the strength between the zeros at either
  // end.
  const int jumps = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  std::vector<Vec2> stops{{0, 0}};
  float angle = Random::Float(0, 360);
  for (int i = 0; i + 1 < jumps; ++i) {
    stops.push_back(Direction(angle) * strength * (1 - static_cast<float>(i) / static_cast<float>(jumps)));
    angle += 180 + Random::Float(-randomness, randomness);
  }
  // Ending at zero means that the shake leaves no net change in the position.
  stops.emplace_back(0, 0);
  const auto offsetAt = [stops = std::move(stops), jumps](float share) {
    const float along = std::clamp(share, 0.f, 1.f) * static_cast<float>(jumps);
    // At a share of 1 `along` equals `jumps`; the limit keeps `jump + 1` on the last stop.
    const auto jump = static_cast<size_t>(std::min(static_cast<int>(along), jumps - 1));
    return Mix(stops[jump], stops[jump + 1], along - static_cast<float>(jump));
  };
  // The default ease would slow the jumps down towards the end.
  return Additive(object, object.position, duration, offsetAt).SetEase(Ease::Linear);
}

Tween Scale(Object& object, Vec2 to, float duration) { return To(object, object.scale, to, duration); }
Tween Scale(Object& object, float to, float duration) { return Scale(object, {to, to}, duration); }
Tween ScaleX(Object& object, float to, float duration) { return To(object, object.scale.x, to, duration); }

// The angle is interpolated as a plain number: 0 to 720 is two turns, and 350 to 10 goes back
// through 340 degrees.
Tween Rotate(Object& object, float degrees, float duration) { return To(object, object.rotation, degrees, duration); }

Tween RotateBy(Object& object, float degrees, float duration) {
  return Additive(object, object.rotation, duration, [degrees](float share) { return degrees * share; });
}

Tween Fade(Graphic& graphic, float alpha, float duration) { return To(graphic, graphic.color.a, alpha, duration); }
Tween Fade(CanvasGroup& group, float alpha, float duration) { return To(group, group.alpha, alpha, duration); }
// Writes the whole colour, alpha included, so with a `Fade` on the same graphic at the same time,
// whichever is shown later decides the alpha.
Tween Tint(Graphic& graphic, Color to, float duration) { return To(graphic, graphic.color, to, duration); }
Tween Fill(Image& image, float amount, float duration) { return To(image, image.fillAmount, amount, duration); }

void Kill(const Tracked& target) { TweenPlayer::Current().Kill(target); }

}  // namespace drophop::tween
