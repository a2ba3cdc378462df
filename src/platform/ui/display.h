#pragma once

#include "platform/core/geometry.h"

namespace drophop {

// The part of the window that shows the game, and the scaler that lays the canvas over it.
class Display {
 public:
  static constexpr Vec2 ReferenceSize{1080, 1920};

  // Tells every live component `OnDisplayResize`.
  static void Resize(PixelSize windowSize);
  static PixelSize WindowSize();
  // In pixels: the window, less the bars at the sides of a shape that the layout cannot fill.
  static PixelSize Size();
  // The top left corner of that part.
  static PixelSize Offset() { return (WindowSize() - Size()) / 2; }

  // 0 makes the canvas as wide as the reference, 1 as high. Neither ever cuts the reference off.
  static void SetMatch(float widthOrHeight);
  static float Match();
  // Pixels to a canvas unit.
  static float Scale();
  static Vec2 CanvasSize() { return Vec2(Size()) / Scale(); }

  // From canvas units (origin in the middle, y up) to window pixels (origin at the top left, y down).
  static Affine CanvasToWindow();
};

}  // namespace drophop
