/*
 * Measures and paints a text by its object's rectangle; measuring works on a copy of the style
 * with shrinking off, so the style that is drawn stays as it is.
 */
#include "platform/ui/text.h"

#include "platform/render/text_layout.h"

namespace drophop {

Vec2 Text::PreferredSize() const {
  TextStyle fullSize = style;
  fullSize.shrinkToFit = false;
  return LayOutText(text, fullSize, object.LocalRect().Size()).extent;
}

void Text::Draw(Painter& painter) const {
  if (!text.empty()) painter.DrawText(text, style, object.LocalRect(), color);
}

}  // namespace drophop
