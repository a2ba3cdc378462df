#pragma once

#include "platform/render/painter.h"
#include "platform/scene/object.h"
#include "platform/ui/placement.h"

namespace drophop {

// Something that is drawn in its object's rectangle, on a canvas or in the world. An object carries at most one.
class Graphic : public Component {
 public:
  Color color;
  // Keeps the pointer from what lies behind, as a popup's dimmed backdrop does. Controls do so without it.
  bool blocksPointer = false;

  virtual void Draw(Painter& painter) const = 0;
  // Draws what it shows and what it may show next, for pictures to be made ready ahead of need.
  virtual void Foresee(Painter& painter) const { Draw(painter); }
  void Compose(Placement& placement) const final { placement.graphic = this; }
};

}  // namespace drophop
