#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace drophop {

// One 8-bit channel in memory that a round, soft-edged brush paints into. Row 0 is the bottom.
class PaintMask : public Tracked {
 public:
  // Starts afresh, unpainted, at that size; a size of 0 gives the memory back.
  void Reset(PixelSize newSize);
  // `centre` is in shares of the width and the height, `radius` in mask pixels.
  void Stamp(Vec2 centre, float radius);

  PixelSize Size() const { return size; }
  bool IsEmpty() const { return pixels.empty(); }
  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y * size.x + x)]; }
  // Changes whenever the content does.
  uint64_t Revision() const { return revision; }

 private:
  PixelSize size{0, 0};
  std::vector<uint8_t> pixels;
  uint64_t revision = 0;
};

// A cover that is drawn only where its mask is unpainted.
class MaskedImage : public Graphic {
 public:
  Sprite sprite;
  PaintMask mask;

  void Draw(Painter& painter) const override;
  // Unpainted, it is drawn whole; the cover that its first stroke cuts is made ready as well.
  void Foresee(Painter& painter) const override;
};

}  // namespace drophop
