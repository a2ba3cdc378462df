#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/geometry.h"

namespace drophop {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  OutElastic,
  // Keeps the start value until the very end.
  Hold,
};

// The share of the way that is covered at the share `t` of the time.
float Evaluate(Ease ease, float t);

// A smooth curve through (time, value) points in rising order of time. It never overshoots a point, and is flat
// before the first and after the last.
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Vec2> points) : points(points) {}

  bool IsEmpty() const { return points.empty(); }
  // An empty curve is the straight line.
  float Evaluate(float t) const;

 private:
  float Secant(size_t from) const;
  float Slope(size_t index) const;

  std::vector<Vec2> points;
};

}  // namespace drophop
