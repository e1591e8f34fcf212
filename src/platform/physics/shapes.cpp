#include "platform/physics/shapes.h"

#include <algorithm>
#include <cmath>

namespace ih {

namespace {

// Below this distance two cores count as meeting, and the push-out falls back to the bounds.
constexpr float kCoreContact = 1e-6f;

// The closest coordinates of two intervals on one axis: equal where the intervals meet, in which
// case the one nearest `prefer` is taken so that the result does not jump from step to step.
struct AxisClosest {
  float onA;
  float onB;
};

AxisClosest ClosestOnAxis(float a0, float a1, float b0, float b1, float prefer) {
  if (a1 < b0) return {a1, b0};
  if (b1 < a0) return {a0, b1};
  const float shared = std::clamp(prefer, std::max(a0, b0), std::min(a1, b1));
  return {shared, shared};
}

// From the closest point of b's core to the closest point of a's core.
glm::vec3 CoreSeparation(const WorldShape& a, const WorldShape& b) {
  const glm::vec3 prefer = (a.Center() + b.Center()) * 0.5f;
  glm::vec3 separation;
  for (int axis = 0; axis < 3; ++axis) {
    const AxisClosest c =
        ClosestOnAxis(a.coreMin[axis], a.coreMax[axis], b.coreMin[axis], b.coreMax[axis], prefer[axis]);
    separation[axis] = c.onA - c.onB;
  }
  return separation;
}

// The least-penetration axis of the two bounds, for boxes and for cores that meet. On each axis
// the push is the shorter of the two ways out, which is more than the shared length whenever one
// interval holds the other.
std::optional<Penetration> PenetrateBounds(const Aabb& a, const Aabb& b) {
  Penetration best;
  best.depth = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    const float up = b.max[axis] - a.min[axis];    // moving a towards +axis
    const float down = a.max[axis] - b.min[axis];  // moving a towards -axis
    if (up <= 0.0f || down <= 0.0f) return std::nullopt;
    const float push = std::min(up, down);
    if (push < best.depth) {
      best.depth = push;
      best.normal = glm::vec3(0.0f);
      best.normal[axis] = up <= down ? 1.0f : -1.0f;
    }
  }
  return best;
}

}  // namespace

bool Overlaps(const WorldShape& a, const WorldShape& b) {
  const float reach = a.radius + b.radius;
  if (reach <= 0.0f) return a.Bounds().Overlaps(b.Bounds());
  const glm::vec3 separation = CoreSeparation(a, b);
  return glm::dot(separation, separation) < reach * reach;
}

std::optional<Penetration> Penetrate(const WorldShape& a, const WorldShape& b) {
  const float reach = a.radius + b.radius;
  if (reach > 0.0f) {
    const glm::vec3 separation = CoreSeparation(a, b);
    const float distance = glm::length(separation);
    if (distance >= reach) return std::nullopt;
    if (distance > kCoreContact) return Penetration{separation / distance, reach - distance};
  }
  return PenetrateBounds(a.Bounds(), b.Bounds());
}

}  // namespace ih
