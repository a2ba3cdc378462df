#pragma once

#include "platform/render/camera.h"

namespace drophop {

// A layer of the canvas that belongs to the board: it shakes with the camera, and leaves the screen with the board.
class BoardOverlay : public Component {
 public:
  explicit BoardOverlay(Object& board) : board(board) {}

 private:
  void LateUpdate() override {
    const Camera& camera = *Camera::main;
    object.position = camera.View() * board->WorldPosition() - camera.WorldToScreen({0, 0});
  }

  Handle<Object> board;
};

}  // namespace drophop
