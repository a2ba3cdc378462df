#include "platform/ui/image.h"

#include <algorithm>

namespace drophop {

void Image::Draw(Painter& painter) const {
  const float amount = std::min(fillAmount, 1.f);
  if (!(amount > 0)) return;

  Rect rect = object.LocalRect();
  if (preserveAspect && sprite) {
    const Vec2 room = rect.Size() / sprite.Size();
    rect = Rect::Around(rect.Centre(), sprite.Size() * std::min(room.x, room.y));
  }

  SpriteLook look{.color = color, .grey = grey, .additive = additive};
  switch (fill) {
    case Fill::Horizontal: look.part.max.x = amount; break;
    case Fill::Vertical: look.part.max.y = amount; break;
    case Fill::Radial: look.sweep = amount; break;
  }
  painter.DrawSprite(sprite, rect, look);
}

}  // namespace drophop
