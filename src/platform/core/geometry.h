#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace drophop {

using Vec2 = glm::vec2;
using PixelSize = glm::ivec2;

constexpr float Pi = 3.14159265f;
constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }

// The unit vector at an angle, counter-clockwise from the x axis.
Vec2 Direction(float degrees);

// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(const Color&, const Color&) = default;
};

Color Mix(Color from, Color to, float share);

// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  // The point at the given shares of the width and the height.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps one plane into another: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  static Affine From(Vec2 position, float degrees, Vec2 scale);
  Vec2 operator*(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  Affine operator*(const Affine& inner) const;
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A map that flattens the plane has no inverse; it gives one that sends everything to the origin.
  Affine Inverse() const;
  // The smallest axis-aligned rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;
  friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace drophop
