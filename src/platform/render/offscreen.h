#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/pace.h"

namespace drophop {

// Draws the current scene into memory, with the same code as the window and SDL's software renderer. Each frame is
// drawn whole, unless it `likeWindow` as the window does.
class Offscreen {
 public:
  explicit Offscreen(PixelSize size, bool likeWindow = false);
  ~Offscreen();

  void Draw(Pace pace);
  // Drawing `likeWindow`: prepares what may soon be shown, until shortly before `until`.
  void UseIdleTime(std::chrono::steady_clock::time_point until);
  // The share of the picture that the last frame drew again behind what moves, from 0 to 1, and how many calls it drew
  // over that.
  float RedrawnShare() const;
  size_t DrawnOver() const;
  // The pictures (by name) and texts that the last frame had to make itself, because they were not made ahead.
  const std::vector<std::string>& MadeByLastFrame() const;
  // Of the picture that was drawn last.
  Color PixelAt(PixelSize point) const;
  // Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace drophop
