#pragma once
// A body that physics moves: gravity, impulses, resting on floors with friction and stopping at
// walls. Its shape is the solid collider(s) on its own object; a body without one falls freely.
// A kinematic body is moved only by code (or its parent, as a carried object is) and holds no
// velocity of its own, so one picked up while sliding does not fly off again when dropped.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace ih {

class Rigidbody : public ComponentOf<Rigidbody> {
 public:
  static constexpr const char* kTypeName = "Rigidbody";

  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  glm::vec3 velocity{0.0f};

  Rigidbody() = default;
  Rigidbody(const Rigidbody& other)
      : ComponentOf(other),
        mass(other.mass),
        isKinematic(other.isKinematic),
        useGravity(other.useGravity),
        velocity(other.velocity) {}

  void Fields(FieldVisitor& visitor) override;
  // A sudden change of momentum: the velocity changes by impulse / mass, so heavier bodies fly
  // less far. Ignored while kinematic, and for a mass that is not positive (no such body moves).
  void AddImpulse(glm::vec3 impulse);
  // Whether the last physics step found it resting on a surface below.
  bool Grounded() const { return grounded_; }

 private:
  friend class PhysicsWorld;
  std::uint32_t slot_ = 0;
  bool grounded_ = false;
};

}  // namespace ih
