/*
 * Multiplies the camera's field of view on screens whose height is more than 1.5 times their
 * width, at the start and on each resize.
 */
#include "foundation/effects/q_camera_fixed.h"

#include "platform/ui/display.h"

namespace drophop {

void Q_CameraFixed::Start() {
  camera = object.Require<Camera>();
  baseFieldOfView = Camera::main->fieldOfView;
  OnDisplayResize();
}

void Q_CameraFixed::OnDisplayResize() {
  constexpr float TallRatio = 1.5f;
  constexpr float ReferenceRatio = Display::ReferenceSize.y / Display::ReferenceSize.x;
  // A resize may come before `Start` has found the camera.
  if (!camera) return;
  const Vec2 screen = Display::Size();
  const float ratio = screen.y / screen.x;
  // Computed from the stored base, so that repeated resizes do not add up.
  camera->fieldOfView = baseFieldOfView * (ratio > TallRatio ? ratio / ReferenceRatio : 1);
}

}  // namespace drophop
