/*
 * Measures a route by summing its straight segments, and finds a point on it by spending the
 * distance segment by segment.
 */
#include "platform/path/waypoint_path.h"

namespace ih {

float WaypointPath::Length() const {
  float length = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

glm::vec3 WaypointPath::PointAt(float distance) const {
  if (points.empty()) return glm::vec3(0.0f);
  float left = distance;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float segment = glm::distance(points[i - 1], points[i]);
    if (left <= segment) {
      // Catches negative distances, and a zero-length segment that would otherwise divide zero by
      // zero.
      if (left <= 0.0f) return points[i - 1];
      return glm::mix(points[i - 1], points[i], left / segment);
    }
    left -= segment;
  }
  return points.back();
}

}  // namespace ih
