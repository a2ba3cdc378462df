/*
 * Builds, combines and inverts plane maps held as two axis images and an origin, and blends
 * colours.
 */
#include "platform/core/geometry.h"

#include <cmath>

namespace drophop {

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

Color Mix(Color from, Color to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
          std::lerp(from.a, to.a, share)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const Vec2 along = Direction(degrees);
  // The y axis is the x axis turned a quarter counter-clockwise: (c, s) becomes (-s, c).
  return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

// Applies `inner` first, so (a * b) * p equals a * (b * p), up to rounding.
Affine Affine::operator*(const Affine& inner) const {
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          *this * inner.origin};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
  // The origin is still zero here, so the product only applies the axes. For a scale of 2 and an
  // origin of (6, 0) the result is (-3, 0).
  inverse.origin = -(inverse * origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values add up the reach of both sides: a 4 by 2 rectangle turned by 90 degrees gets 2
  // by 4.
  return Rect::Around(*this * rect.Centre(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace drophop
