#pragma once

#include "platform/scene/object.h"

namespace drophop {

constexpr float CanvasUnitsPerWorldUnit = 100;

// Looks at the world from its object's position. "Screen" points are canvas units from the middle of the screen, the
// same as the position of an object on a canvas; "viewport" points run from 0 to 1 across the screen.
class Camera : public Component {
 public:
  // The field of view at which the world is drawn at `CanvasUnitsPerWorldUnit` on the reference canvas.
  static constexpr float DefaultFieldOfView = 60;

  Camera() { main = this; }

  static inline Handle<Camera> main;

  // The height that is shown grows in proportion to it.
  float fieldOfView = DefaultFieldOfView;
  // The part of the screen that the world is drawn into. It moves the picture only, not the conversions.
  Rect viewport{{0, 0}, {1, 1}};

  Vec2 WorldToScreen(Vec2 point) const { return Projection() * point; }
  Vec2 ScreenToWorld(Vec2 point) const { return Projection().Inverse() * point; }
  Vec2 ViewportToWorld(Vec2 point) const;
  static Vec2 ScreenToViewport(Vec2 point);
  // From the world to the canvas, viewport included.
  Affine View() const;

 private:
  Affine Projection() const;
};

}  // namespace drophop
