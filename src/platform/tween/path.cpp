/*
 * Measures a line of waypoints by distance. The constructor stores the distance from the start to
 * each point; queries first bring their distance into range, then look up the segment and
 * interpolate in it.
 */
#include "platform/tween/path.h"

#include <algorithm>
#include <cmath>

namespace drophop {

Path::Path(std::vector<Vec2> waypoints, bool isClosed) : points(std::move(waypoints)), isClosed(isClosed) {
  if (isClosed && !points.empty()) points.push_back(points.front());
  // Equal neighbours would make a segment of length 0, by which `PositionAt` would divide.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  for (size_t i = 0; i < points.size(); ++i) {
    distances.push_back(i == 0 ? 0 : distances.back() + glm::distance(points[i - 1], points[i]));
  }
}

Vec2 Path::PositionAt(float distance) const {
  if (IsEmpty()) return points.empty() ? Vec2{0, 0} : points.front();
  distance = Normalised(distance);
  const size_t i = SegmentAt(distance);
  // Points (0, 0), (3, 4) and (3, 10) have distances 0, 5 and 11, so 8 is halfway along the second
  // segment: (3, 7).
  return glm::mix(points[i], points[i + 1], (distance - distances[i]) / (distances[i + 1] - distances[i]));
}

float Path::AngleAt(float distance) const {
  if (IsEmpty()) return 0;
  const size_t i = SegmentAt(Normalised(distance));
  const Vec2 heading = points[i + 1] - points[i];
  return Degrees(std::atan2(heading.y, heading.x));
}

float Path::Normalised(float distance) const {
  // `glm::mod` wraps negative distances too: -1 on a length of 12 gives 11.
  return isClosed ? glm::mod(distance, Length()) : std::clamp(distance, 0.f, Length());
}

size_t Path::SegmentAt(float normalisedDistance) const {
  // Leaving out the first and last entries keeps the result a valid segment even at the full
  // length. Exactly on an inner waypoint, the segment after it is chosen.
  const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, normalisedDistance);
  return static_cast<size_t>(next - distances.begin()) - 1;
}

}  // namespace drophop
