#pragma once

#include <string_view>

#include "platform/render/sprite.h"
#include "platform/render/text_style.h"

namespace drophop {

class PaintMask;

struct SpriteLook {
  Color color;
  bool grey = false;
  // Adds light instead of covering.
  bool additive = false;
  // The part that is drawn, as shares of the rectangle.
  Rect part{{0, 0}, {1, 1}};
  // The share of a full turn that is drawn, clockwise from the top.
  float sweep = 1;
};

// What a graphic draws with. Rectangles are in the units of the graphic's own object.
class Painter {
 public:
  // An empty sprite fills the rectangle with the colour.
  virtual void DrawSprite(Sprite sprite, const Rect& rect, const SpriteLook& look) = 0;
  // A picture of `size` that is moved, turned and scaled by `pose`, so one raster serves every particle.
  virtual void DrawParticle(Sprite sprite, Vec2 size, const Affine& pose, const SpriteLook& look) = 0;
  virtual void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, Color color) = 0;
  // Draws the sprite where the mask is not painted.
  virtual void DrawMasked(Sprite sprite, const PaintMask& mask, const Rect& rect, Color color) = 0;

 protected:
  virtual ~Painter() = default;
};

}  // namespace drophop
