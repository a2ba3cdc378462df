#pragma once

#include <vector>

#include "platform/core/geometry.h"

namespace drophop {

class Graphic;
class Object;

// Where and how one active object appears, with all that it inherits from the objects above it.
struct Placement {
  Object* object = nullptr;
  const Graphic* graphic = nullptr;
  Affine toCanvas;
  // Canvas units.
  Rect clip;
  // Canvas units to one of the object's, were nothing scaled: 1 on a canvas, the camera's zoom in the world.
  float unit = 1;
  float alpha = 1;
  // Multiplies the colour.
  float shade = 1;
  int sortingOrder = 0;
  float z = 0;
  bool isInteractable = true;
  bool takesPointer = true;

  // Whether a canvas point lies in the part of the object's rectangle that is not clipped away.
  bool Contains(Vec2 point) const;
};

// Lists the scene's active objects from the back to the front. Drawing and hit testing both go by this list.
void PlaceScene(std::vector<Placement>& placements);
// Every object, shown or hidden, as it would be placed if it and those above it were shown, in no particular order:
// what may appear next.
void PlaceEverything(std::vector<Placement>& placements);

}  // namespace drophop
