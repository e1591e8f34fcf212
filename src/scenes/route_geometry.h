#pragma once
// The geometry behind the route checks: a walker's body swept along a route of waypoints, and
// where along the route it first touches a volume or an obstacle.
//
// A walker stands at each point of its route with its body, an axis-aligned box given
// relative to that point; it touches a box when the two share a volume, as physics reports
// an overlap. Distances are metres along the route from its start.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/shapes.h"

namespace ih {

// Several boxes that count as one volume (the trigger colliders of one object).
using Region = std::vector<Aabb>;

struct Walk {
  std::vector<glm::vec3> points;  // the route as walked: where the walker sets off, then each waypoint
  Aabb body;                      // relative to the walker's position
};

// How far along the walk the body first shares a volume with the region; nothing if never.
std::optional<float> FirstContact(const Walk& walk, const Region& region);

// The same for one segment, as a fraction of it from `from` to `to`.
std::optional<float> SegmentContact(glm::vec3 from, glm::vec3 to, const Aabb& body, const Aabb& box);

// The box enclosing `box` after turning it about `pivot` by `turn` and moving the pivot to `to`.
Aabb Replaced(const Aabb& box, glm::vec3 pivot, const glm::quat& turn, glm::vec3 to);

// The length of the walk up to its point `index`.
float LengthTo(const Walk& walk, std::size_t index);

}  // namespace ih
