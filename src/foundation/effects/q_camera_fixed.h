#pragma once

#include "platform/render/camera.h"

namespace drophop {

// Widens its object's camera on a tall screen, so that the whole width of the board stays in view.
class Q_CameraFixed : public Component {
 private:
  void Start() override;
  void OnDisplayResize() override;

  // Empty until the start.
  Handle<Camera> camera;
  float baseFieldOfView = 0;
};

}  // namespace drophop
