#pragma once
// World-space shapes and the exact tests between them.
//
// Every shape is a "core" axis-aligned box grown by a radius: a box has a radius of 0, a sphere
// has a point for its core and a capsule an upright segment. Because cores are axis-aligned, the
// distance between two cores splits into independent gaps per axis, which keeps every pairing
// (box, sphere, capsule in any combination) exact and cheap. Capsules therefore always stand
// upright, and boxes are the axis-aligned boxes that enclose them in the world.
//
// Touching is not overlapping: shapes overlap only when they share a volume, so a box resting
// exactly on the floor does not overlap it.

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/glm.hpp>

namespace ih {

struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  // Strictly: sharing a volume.
  bool Overlaps(const Aabb& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y &&
           min.z < other.max.z && other.min.z < max.z;
  }
  Aabb Grown(float margin) const { return {min - glm::vec3(margin), max + glm::vec3(margin)}; }
  glm::vec3 Center() const { return (min + max) * 0.5f; }
};

struct WorldShape {
  glm::vec3 coreMin{0.0f};
  glm::vec3 coreMax{0.0f};
  float radius = 0.0f;

  static WorldShape Box(glm::vec3 center, glm::vec3 halfExtents) {
    const glm::vec3 half = glm::abs(halfExtents);
    return {center - half, center + half, 0.0f};
  }
  static WorldShape Sphere(glm::vec3 center, float radius) { return {center, center, std::abs(radius)}; }
  // `height` runs from the bottom of the lower cap to the top of the upper one.
  static WorldShape Capsule(glm::vec3 center, float radius, float height) {
    const float r = std::abs(radius);
    // A capsule shorter than its two caps is a sphere.
    const float halfSegment = std::max(0.0f, std::abs(height) * 0.5f - r);
    const glm::vec3 up(0.0f, halfSegment, 0.0f);
    return {center - up, center + up, r};
  }

  Aabb Bounds() const { return Aabb{coreMin, coreMax}.Grown(radius); }
  glm::vec3 Center() const { return (coreMin + coreMax) * 0.5f; }
  void Translate(glm::vec3 offset) {
    coreMin += offset;
    coreMax += offset;
  }
};

// How far and in which direction the first shape must move to stop overlapping the second.
struct Penetration {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit length, pointing away from the second shape
  float depth = 0.0f;                  // greater than 0
};

bool Overlaps(const WorldShape& a, const WorldShape& b);
std::optional<Penetration> Penetrate(const WorldShape& a, const WorldShape& b);

}  // namespace ih
