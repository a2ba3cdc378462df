#pragma once

#include <cstdint>

namespace drophop {

// How a picture's pixels meet those beneath them.
enum class Blend : uint8_t {
  // They take its colour.
  Replace,
  // It covers them as far as it is opaque.
  Over,
  // It adds its light, as far as it is opaque.
  Add,
};

// Lays `count` pixels of `from`, 0xAARRGGBB with straight alpha, each first multiplied by `tint`, on as many of `to`,
// which are opaque: their top byte is set. Every channel is rounded to the nearest 255th, alike on every path.
void BlendPixels(uint32_t* to, const uint32_t* from, int count, uint32_t tint, Blend blend);
// The same, with `count` pixels of the colour `color`.
void FillPixels(uint32_t* to, int count, uint32_t color, Blend blend);

}  // namespace drophop
