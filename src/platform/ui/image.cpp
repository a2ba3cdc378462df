/*
 * Draws a sprite or part of it, with the current sprite and the possible ones going through the
 * same path, so that both are requested with the same look and fill.
 */
#include "platform/ui/image.h"

#include <algorithm>

namespace drophop {

void Image::Foresee(Painter& painter) const {
  DrawWith(painter, sprite);
  for (const Sprite other : mayShow) DrawWith(painter, other);
}

void Image::DrawWith(Painter& painter, Sprite shown) const {
  const float amount = std::min(fillAmount, 1.f);
  // Written as a negation so that NaN is turned away too.
  if (!(amount > 0)) return;

  Rect rect = object.LocalRect();
  if (preserveAspect && shown) {
    // The smaller ratio wins: a 50 by 50 sprite in a 200 by 100 rectangle has room 4 and 2, and is
    // drawn 100 by 100.
    const Vec2 room = rect.Size() / shown.Size();
    rect = Rect::Around(rect.Centre(), shown.Size() * std::min(room.x, room.y));
  }

  SpriteLook look{.color = color, .grey = grey, .additive = additive};
  switch (fill) {
    case Fill::Horizontal: look.part.max.x = amount; break;
    case Fill::Vertical: look.part.max.y = amount; break;
    case Fill::Radial: look.sweep = amount; break;
  }
  painter.DrawSprite(shown, rect, look);
}

}  // namespace drophop
