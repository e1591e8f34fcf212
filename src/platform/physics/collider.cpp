#include "platform/physics/collider.h"

#include <algorithm>
#include <cstring>

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace ih {

namespace {

// Rotation and scale of the object in the world, and where its origin lies. Root objects, the
// common case, skip the matrix chain.
struct Placement {
  glm::mat3 linear;
  glm::vec3 origin;
};

Placement PlacementOf(const Object& object) {
  if (object.Parent()) {
    const glm::mat4 world = object.WorldMatrix();
    return {glm::mat3(world), glm::vec3(world[3])};
  }
  glm::mat3 linear = glm::mat3_cast(object.transform.rotation);
  for (int axis = 0; axis < 3; ++axis) linear[axis] *= object.transform.scale[axis];
  return {linear, object.transform.position};
}

glm::vec3 AxisScales(const glm::mat3& linear) {
  return {glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])};
}

}  // namespace

void Collider::Fields(FieldVisitor& visitor) {
  visitor.Visit("isTrigger", isTrigger);
  visitor.Visit("center", center);
}

WorldShape Collider::ShapeInWorld() const {
  const Placement placement = PlacementOf(GetObject());
  return MakeShape(placement.linear, placement.origin + placement.linear * center);
}

// Physics learns here, through the engine's own hooks, that the collider started or stopped
// taking part, so that an overlap broken by hiding or disabling ends silently.
void Collider::OnEnable() {
  GetWorld().Physics().MarkIndexStale();
}

void Collider::OnDisable() {
  ++generation_;
  GetWorld().Physics().MarkIndexStale();
}

void BoxCollider::Fields(FieldVisitor& visitor) {
  Collider::Fields(visitor);
  visitor.Visit("size", size);
}

WorldShape BoxCollider::MakeShape(const glm::mat3& linear, glm::vec3 worldCenter) const {
  // Each world axis of the enclosing box gathers the absolute reach of all three local axes.
  glm::mat3 reach;
  for (int column = 0; column < 3; ++column) reach[column] = glm::abs(linear[column]);
  return WorldShape::Box(worldCenter, reach * (glm::abs(size) * 0.5f));
}

void SphereCollider::Fields(FieldVisitor& visitor) {
  Collider::Fields(visitor);
  visitor.Visit("radius", radius);
  visitor.Rule(rules::Above(0.0f));
}

WorldShape SphereCollider::MakeShape(const glm::mat3& linear, glm::vec3 worldCenter) const {
  const glm::vec3 scales = AxisScales(linear);
  return WorldShape::Sphere(worldCenter, radius * std::max({scales.x, scales.y, scales.z}));
}

void CapsuleCollider::Fields(FieldVisitor& visitor) {
  Collider::Fields(visitor);
  visitor.Visit("radius", radius);
  visitor.Rule(rules::Above(0.0f));
  visitor.Visit("height", height);
  visitor.Rule(rules::Above(0.0f));
}

WorldShape CapsuleCollider::MakeShape(const glm::mat3& linear, glm::vec3 worldCenter) const {
  const glm::vec3 scales = AxisScales(linear);
  return WorldShape::Capsule(worldCenter, radius * std::max(scales.x, scales.z), height * scales.y);
}

}  // namespace ih
