#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/tween/path.h"

namespace drophop {

// A row of lights that runs twice along a path, and is dark in between. Distances are in path units.
class BallAni : public Component {
 public:
  static constexpr float LongestRun = 28;

  Path m_Path;
  // Canvas units to one path unit.
  float unitLength = 1;
  std::vector<Handle<Object>> sp;
  // From one light to the next.
  float splang = 0;
  // Path units a second.
  float m_Speed = 0;
  float firstPositon = 0, endPosition = 0;

  void Play();

 private:
  void Start() override { Place(firstPositon); }
  void Update() override;

  void Place(float distance);

  float m_Position = 0;
  bool startmove = false;
  // Ends reached since `Play`.
  int step = 0;
};

}  // namespace drophop
