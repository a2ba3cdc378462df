#pragma once

#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace drophop::bench {

// What the player saw of one part of the course in the real window.
struct SceneFigures {
  std::string scene;
  // The fewest pictures presented in any second of it, and the longest wait between two, in milliseconds.
  double fewestPerSecond = 0;
  double longestGap = 0;
};

struct CourseFigures {
  std::string renderer;
  std::vector<SceneFigures> scenes;
  // The floor: a picture that only copies one full-window texture and presents it, in milliseconds.
  double barePicture = 0;
};

// Plays from the loading screen through the welcome gift, the powerball's transitions, the redeem page and the
// scratch-card screen to busy play, in a real window of `size`, in real time, as the game's own loop does.
CourseFigures PlayCourseInWindow(PixelSize size);

// The figures as one line each, and back.
std::string WriteFigures(const CourseFigures& figures);
CourseFigures ReadFigures(const std::string& text);

}  // namespace drophop::bench
