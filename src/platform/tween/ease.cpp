/*
 * Turns a share of time into a share of the way, by a named ease or by a curve through points. The
 * named eases are built from a few basic shapes: `Mirrored` makes an "out" ease from an "in" ease
 * and the reverse, and `InOut` joins two halves. `Curve` uses cubic pieces whose slopes at the
 * points come from `Slope`.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace drophop {
namespace {

float InSine(float t) { return 1 - std::cos(t * Pi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }

float InBack(float t) {
  constexpr float Overshoot = 1.70158f;
  // Negative until t is about 0.63, which gives the pull back before the start: at 0.5 it is about
  // -0.088.
  return t * t * ((Overshoot + 1) * t - Overshoot);
}

// Four parabolas, each half as long as the one before.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // Each arc is 1 at both ends and dips to 1 - `height` at `peak`: the first runs from x = 1 to 2
  // and falls to 0.75 at 1.5.
  const auto arc = [x](float peak, float height) { return (x - peak) * (x - peak) + 1 - height; };
  if (x < 1) return x * x;
  if (x < 2) return arc(1.5f, 0.25f);
  if (x < 2.5f) return arc(2.25f, 0.0625f);
  return arc(2.625f, 0.015625f);
}

float Mirrored(float (*ease)(float), float t) { return 1 - ease(1 - t); }
// With `InQuad`, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are exact whatever the ease; the elastic formula alone would miss 1 slightly. This is
  // also what lets `Hold` jump to 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return Mirrored(InSine, t);
    case Ease::InOutSine: return InOut(InSine, t);
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return Mirrored(InQuad, t);
    case Ease::InOutQuad: return InOut(InQuad, t);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return Mirrored(InCubic, t);
    case Ease::InOutCubic: return InOut(InCubic, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Mirrored(InBack, t);
    case Ease::InOutBack: return InOut(InBack, t);
    case Ease::InBounce: return Mirrored(OutBounce, t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
    case Ease::Hold: return 0;
  }
  return t;
}

float Curve::Evaluate(float t) const {
  if (points.empty()) return t;
  if (t <= points.front().x) return points.front().y;
  if (t >= points.back().x) return points.back().y;
  // The checks above leave t strictly between the first and last x, so there are at least two
  // points and this search stops in range.
  size_t i = 0;
  while (points[i + 1].x < t) ++i;
  const Vec2 a = points[i];
  const Vec2 b = points[i + 1];
  const float span = b.x - a.x;
  const float u = (t - a.x) / span;
  // The part of the cubic that comes from the slopes; it is 0 at both points. For (0, 0) and (1,
  // 1) the slopes are 1 and 0, so at 0.5 it adds 0.125 to 0.5.
  const float bend = span * u * (1 - u) * ((1 - u) * Slope(i) - u * Slope(i + 1));
  return std::lerp(a.y, b.y, u * u * (3 - 2 * u)) + bend;
}

float Curve::Secant(size_t from) const {
  const Vec2 step = points[from + 1] - points[from];
  return step.y / step.x;
}

// The harmonic mean of the neighbouring secants keeps every piece monotonic.
float Curve::Slope(size_t index) const {
  if (index == 0) return Secant(0);
  if (index + 1 == points.size()) return 0;
  const float before = Secant(index - 1);
  const float after = Secant(index);
  // Secants 1 and 3 give 1.5. Where the direction turns or a side is flat the slope is 0, so the
  // point stays the extreme.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace drophop
