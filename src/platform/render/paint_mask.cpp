/*
 * Paints soft round dabs into the mask, raising its revision with each change, and draws the cover
 * either whole or through that mask.
 */
#include "platform/render/paint_mask.h"

#include <algorithm>

namespace drophop {

void PaintMask::Reset(PixelSize newSize) {
  size = glm::max(newSize, 0);
  pixels = std::vector<uint8_t>(static_cast<size_t>(size.x * size.y));
  ++revision;
}

void PaintMask::Stamp(Vec2 centre, float radius) {
  constexpr float SoftEdge = 2;
  const Vec2 middle = centre * Vec2(size);
  // Clipped to the mask, so a dab that lies outside it, or an empty mask, runs no loop.
  const PixelSize first = glm::max(PixelSize(middle - radius), 0);
  const PixelSize last = glm::min(PixelSize(middle + radius), size - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const float inside = radius - glm::distance(Vec2(x, y) + 0.5f, middle);
      uint8_t& pixel = pixels[static_cast<size_t>(y * size.x + x)];
      // The maximum keeps overlapping dabs from fading one another. At radius 10, a pixel centre 9
      // away is 1 inside, half the soft edge, and gets 127.
      pixel = std::max(pixel, static_cast<uint8_t>(255 * std::clamp(inside / SoftEdge, 0.f, 1.f)));
    }
  }
  ++revision;
}

void MaskedImage::Draw(Painter& painter) const {
  if (mask.IsEmpty()) return painter.DrawSprite(sprite, object.LocalRect(), {.color = color});
  painter.DrawMasked(sprite, mask, object.LocalRect(), color);
}

void MaskedImage::Foresee(Painter& painter) const {
  if (mask.IsEmpty()) painter.DrawSprite(sprite, object.LocalRect(), {.color = color});
  painter.DrawMasked(sprite, mask, object.LocalRect(), color);
}

}  // namespace drophop
