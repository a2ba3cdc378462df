#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace drophop {

// A picture, or without one a plain rectangle of the colour. In the world it is what a sprite renderer is.
class Image : public Graphic {
 public:
  // From the left, from the bottom, and clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  explicit Image(Sprite sprite = {}) : sprite(sprite) {}

  Sprite sprite;
  // The share that is drawn.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;
  // Fits the picture inside the rectangle instead of stretching it.
  bool preserveAspect = false;
  bool grey = false;
  bool additive = false;
  // Other pictures that it may be given at a moment's notice, made ready with the one it shows.
  std::vector<Sprite> mayShow;

  // Gives the object the size that the picture was drawn for, in canvas units.
  void SetNativeSize() { object.size = sprite.Size(); }

  void Draw(Painter& painter) const override { DrawWith(painter, sprite); }
  void Foresee(Painter& painter) const override;

 private:
  void DrawWith(Painter& painter, Sprite shown) const;
};

}  // namespace drophop
