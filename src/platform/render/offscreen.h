#pragma once

#include <memory>
#include <string>

#include "platform/core/geometry.h"
#include "platform/render/pace.h"

namespace drophop {

// Draws the current scene into memory, with the same code as the window and SDL's software renderer.
class Offscreen {
 public:
  explicit Offscreen(PixelSize size);
  ~Offscreen();

  void Draw(Pace pace);
  // Of the picture that was drawn last.
  Color PixelAt(PixelSize point) const;
  // Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace drophop
