#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace drophop {

// UTF-8 text, aligned within its object's rectangle; on a canvas or in the world.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {}) : text(std::move(text)), style(style) {}

  std::string text;
  TextStyle style;

  // The room that the text takes at its full size, wrapped at the object's width when it wraps. It does not depend
  // on the window.
  Vec2 PreferredSize() const;

  void Draw(Painter& painter) const override;
};

}  // namespace drophop
