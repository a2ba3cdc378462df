#pragma once

#include <cstdint>

#include "platform/core/geometry.h"

namespace drophop {

// Whole pixels, from the corner at (x, y).
struct PixelArea {
  int x = 0, y = 0, w = 0, h = 0;
};

// Samples `part` of `picture`, a row of pixels every `pitch` pixels, at the centre of each pixel of `area`, mapped by
// `toSource` into the part's pixels counted from its corner, with linear filtering clamped to the part's edges, and
// writes it multiplied by `tint` to `out`, a row of `area.w` pixels every `outPitch` pixels. What falls outside the
// part is left clear. Pixels are 0xAARRGGBB, with straight alpha. Every pixel is sampled alike whatever area it is
// sampled in, so an area sampled in parts matches it sampled whole.
void TurnPixels(const uint32_t* picture, int pitch, const PixelArea& part, const Affine& toSource, uint32_t tint,
                const PixelArea& area, uint32_t* out, int outPitch);

}  // namespace drophop
