#pragma once

#include "platform/kit/palette.h"
#include "platform/render/sprite.h"

namespace drophop::kit {

// A radius that makes the short sides half circles.
constexpr float Pill = 1e4f;

// A rounded plate. Lengths are canvas units.
struct PlateStyle {
  Tone tone = tone::Purple;
  float radius = 36;
  // A bright line around the face.
  Color rim = color::None;
  float rimWidth = 6;
  // How thick the plate looks: the height of the dark edge under its face.
  float depth = 8;
  bool gloss = true;
};

// The flat, dark plate with a violet rim that holds counters, lists and bars.
constexpr PlateStyle WellStyle(float radius = 36) {
  return {.tone = tone::Well, .radius = radius, .rim = color::Violet, .rimWidth = 4, .depth = 0, .gloss = false};
}

// Drawn for exactly that size, so that the corners and the gloss keep their shape.
Sprite PlateSprite(Vec2 size, const PlateStyle& style);

}  // namespace drophop::kit
