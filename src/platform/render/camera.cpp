/*
 * Converts points between world, canvas and viewport; `View` applies the viewport's scale and
 * shift after `Projection`.
 */
#include "platform/render/camera.h"

#include "platform/ui/display.h"

namespace drophop {

Vec2 Camera::ViewportToWorld(Vec2 point) const { return ScreenToWorld((point - 0.5f) * Display::CanvasSize()); }

Vec2 Camera::ScreenToViewport(Vec2 point) { return point / Display::CanvasSize() + 0.5f; }

Affine Camera::View() const {
  return Affine::From((viewport.Centre() - 0.5f) * Display::CanvasSize(), 0, viewport.Size()) * Projection();
}

Affine Camera::Projection() const {
  // If the reference height were 1000, the default field of view would show 10 world units;
  // doubling the field shows 20 and halves the zoom.
  const float shownHeight = Display::ReferenceSize.y / CanvasUnitsPerWorldUnit * fieldOfView / DefaultFieldOfView;
  const float zoom = Display::CanvasSize().y / shownHeight;
  return Affine::From(-object.WorldPosition() * zoom, 0, {zoom, zoom});
}

}  // namespace drophop
