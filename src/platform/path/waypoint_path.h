#pragma once
// An authored route: an ordered list of points in world space, filled from scene data.

#include <vector>

#include "platform/core/object.h"

namespace ih {

class WaypointPath : public ComponentOf<WaypointPath> {
 public:
  static constexpr const char* kTypeName = "WaypointPath";
  std::vector<glm::vec3> points;

  int Count() const { return static_cast<int>(points.size()); }
  // The length of the route from its first point to its last.
  float Length() const;
  // The point `distance` metres along the route, clamped to its ends; the origin for an empty one.
  glm::vec3 PointAt(float distance) const;

  void Fields(FieldVisitor& v) override {
    v.Visit("points", points);
    v.Rule(rules::NotEmpty());
  }
};

}  // namespace ih
