#pragma once
// Colliders: the shapes physics sees. A solid collider blocks bodies and the player; a trigger
// only reports overlaps. A collider takes part while it is enabled, its object is active in the
// scene (never on a template) and not destroyed.
//
// World shapes follow the object's world position, rotation and scale: a box becomes the
// axis-aligned box that encloses it once rotated, and spheres and capsules keep their round
// shape, growing with the largest scale that applies to them. Capsules always stand upright.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/physics/shapes.h"

namespace ih {

// Bit for bit, eight bytes at a time, for keys read straight from where they are kept. `size`
// is a multiple of four.
inline bool SameBits(const void* a, const void* b, std::size_t size) {
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  std::uint64_t differ = 0;
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    std::uint64_t u, v;
    std::memcpy(&u, x + at, 8);
    std::memcpy(&v, y + at, 8);
    differ |= u ^ v;
  }
  for (; at + 4 <= size; at += 4) {
    std::uint32_t u, v;
    std::memcpy(&u, x + at, 4);
    std::memcpy(&v, y + at, 4);
    differ |= u ^ v;
  }
  return differ == 0;
}

// Bit for bit too (through memcpy, not std::bit_cast, which the browser build's library lacks).
inline bool SameFloat(float a, float b) {
  return SameBits(&a, &b, sizeof(float));
}

class Collider : public Component {
 public:
  static constexpr const char* kTypeName = "Collider";

  bool isTrigger = false;
  glm::vec3 center{0.0f};  // in the object's own space

  Collider() = default;
  // A copy (a spawned object's) takes the fields only; physics registers it as a new collider.
  Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}

  void Fields(FieldVisitor& visitor) override;
  // What IsActiveAndEnabled says, worked out inline: physics asks it of every collider at every
  // step.
  bool TakesPart() const {
    const Object& object = GetObject();
    return Enabled() && object.ActiveInScene() && !object.IsDestroyed();
  }
  // The shape at the object's present placement.
  WorldShape ShapeInWorld() const;

  // Everything the shape is worked out from, to be compared bit for bit: physics keeps a
  // collider's shape while its key stays the same, since most things stand still.
  struct ShapeKey {
    float placement[16];  // a root's position, rotation and scale; a child's world matrix
    glm::vec3 center;
    glm::vec3 dimensions;
  };
  static_assert(sizeof(ShapeKey) == 22 * sizeof(float), "the key is compared byte for byte");
  // Inline, and written in place: physics asks it of every collider at every step.
  void KeyOfShape(ShapeKey& key) const {
    const Object& object = GetObject();
    if (object.Parent()) {
      const glm::mat4 world = object.WorldMatrix();
      std::memcpy(key.placement, &world, sizeof(world));
    } else {
      const Transform& t = object.transform;
      std::memcpy(key.placement, &t.position, sizeof(t.position));
      std::memcpy(key.placement + 3, &t.rotation, sizeof(t.rotation));
      std::memcpy(key.placement + 7, &t.scale, sizeof(t.scale));
      std::memset(key.placement + 10, 0, 6 * sizeof(float));
    }
    key.center = center;
    key.dimensions = Dimensions();
  }
  // Whether `key` is still the key of the shape. It reads the key's sources where they are,
  // rather than building the key anew to compare it.
  bool KeyHolds(const ShapeKey& key) const {
    const Object& object = GetObject();
    if (object.Parent()) {
      const glm::mat4 world = object.WorldMatrix();
      if (!SameBits(&world, key.placement, sizeof(world))) return false;
    } else {
      static constexpr float kUnused[6] = {};
      static_assert(sizeof(Transform) == 10 * sizeof(float), "position, rotation and scale in a row");
      if (!SameBits(&object.transform, key.placement, sizeof(Transform)) ||
          !SameBits(kUnused, key.placement + 10, sizeof(kUnused)))
        return false;
    }
    const glm::vec3 dimensions = Dimensions();
    return SameBits(&center, &key.center, sizeof(center)) && SameFloat(dimensions.x, key.dimensions.x) &&
           SameFloat(dimensions.y, key.dimensions.y) && SameFloat(dimensions.z, key.dimensions.z);
  }

 protected:
  // `linear` carries the object's world rotation and scale; `worldCenter` is `center` placed.
  virtual WorldShape MakeShape(const glm::mat3& linear, glm::vec3 worldCenter) const = 0;
  // The fields of the type's own that MakeShape reads (a box's size, a radius, a height).
  virtual glm::vec3 Dimensions() const = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  std::uint64_t id_ = 0;          // registration order, never reused
  std::uint32_t slot_ = 0;        // place in the physics world's registry
  std::uint32_t generation_ = 0;  // counts the times it stopped taking part
  std::int32_t shapeIndex_ = -1;  // place in the physics index, -1 when not indexed
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
 public:
  static constexpr const char* kTypeName = "BoxCollider";
  glm::vec3 size{1.0f};

  void Fields(FieldVisitor& visitor) override;

 protected:
  WorldShape MakeShape(const glm::mat3& linear, glm::vec3 worldCenter) const override;
  glm::vec3 Dimensions() const override { return size; }
};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
 public:
  static constexpr const char* kTypeName = "SphereCollider";
  float radius = 0.5f;

  void Fields(FieldVisitor& visitor) override;

 protected:
  WorldShape MakeShape(const glm::mat3& linear, glm::vec3 worldCenter) const override;
  glm::vec3 Dimensions() const override { return {radius, 0.0f, 0.0f}; }
};

// Upright: `height` runs from the bottom of the lower cap to the top of the upper one.
class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
 public:
  static constexpr const char* kTypeName = "CapsuleCollider";
  float radius = 0.5f;
  float height = 2.0f;

  void Fields(FieldVisitor& visitor) override;

 protected:
  WorldShape MakeShape(const glm::mat3& linear, glm::vec3 worldCenter) const override;
  glm::vec3 Dimensions() const override { return {radius, height, 0.0f}; }
};

}  // namespace ih
