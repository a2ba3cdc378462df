#pragma once

#include <vector>

#include "platform/core/geometry.h"

namespace drophop {

// A line through waypoints, measured by distance. A closed path wraps round; an open one stops at its ends.
class Path {
 public:
  Path() = default;
  explicit Path(std::vector<Vec2> waypoints, bool isClosed = false);

  bool IsEmpty() const { return points.size() < 2; }
  float Length() const { return distances.empty() ? 0 : distances.back(); }
  Vec2 PositionAt(float distance) const;
  // The heading in degrees.
  float AngleAt(float distance) const;

 private:
  float Normalised(float distance) const;
  size_t SegmentAt(float normalisedDistance) const;

  std::vector<Vec2> points;
  std::vector<float> distances;
  bool isClosed = false;
};

}  // namespace drophop
