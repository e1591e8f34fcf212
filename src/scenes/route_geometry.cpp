#include "scenes/route_geometry.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace ih {

std::optional<float> SegmentContact(glm::vec3 from, glm::vec3 to, const Aabb& body, const Aabb& box) {
  // The body shares a volume with the box exactly while its position lies strictly inside the
  // box grown by the body: an open box, crossed along the segment axis by axis.
  const glm::vec3 low = box.min - body.max;
  const glm::vec3 high = box.max - body.min;
  const glm::vec3 step = to - from;
  float enter = 0.0f;
  float leave = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    if (step[axis] == 0.0f) {
      if (from[axis] <= low[axis] || from[axis] >= high[axis]) return std::nullopt;
      continue;
    }
    float a = (low[axis] - from[axis]) / step[axis];
    float b = (high[axis] - from[axis]) / step[axis];
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter >= leave) return std::nullopt;
  }
  return enter;
}

std::optional<float> FirstContact(const Walk& walk, const Region& region) {
  float along = 0.0f;
  for (std::size_t i = 0; i + 1 < walk.points.size(); ++i) {
    const glm::vec3 from = walk.points[i];
    const glm::vec3 to = walk.points[i + 1];
    std::optional<float> first;
    for (const Aabb& box : region) {
      const std::optional<float> t = SegmentContact(from, to, walk.body, box);
      if (t && (!first || *t < *first)) first = t;
    }
    if (first) return along + *first * glm::distance(from, to);
    along += glm::distance(from, to);
  }
  // A walk of one point never moves; it touches what it stands in.
  if (walk.points.size() == 1) {
    for (const Aabb& box : region)
      if (SegmentContact(walk.points[0], walk.points[0], walk.body, box)) return 0.0f;
  }
  return std::nullopt;
}

Aabb Replaced(const Aabb& box, glm::vec3 pivot, const glm::quat& turn, glm::vec3 to) {
  Aabb out{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                          (corner & 4) ? box.max.z : box.min.z);
    const glm::vec3 placed = to + turn * (point - pivot);
    out.min = glm::min(out.min, placed);
    out.max = glm::max(out.max, placed);
  }
  return out;
}

float LengthTo(const Walk& walk, std::size_t index) {
  float length = 0.0f;
  for (std::size_t i = 1; i <= index && i < walk.points.size(); ++i)
    length += glm::distance(walk.points[i - 1], walk.points[i]);
  return length;
}

}  // namespace ih
