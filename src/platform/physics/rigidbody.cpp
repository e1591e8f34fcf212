/*
 * Passes four public fields to a visitor and adds impulses to the velocity that the next step
 * moves by.
 */
#include "platform/physics/rigidbody.h"

namespace ih {

void Rigidbody::Fields(FieldVisitor& visitor) {
  visitor.Visit("mass", mass);
  visitor.Rule(rules::Above(0.0f));
  visitor.Visit("isKinematic", isKinematic);
  visitor.Visit("useGravity", useGravity);
  visitor.Visit("velocity", velocity);
}

void Rigidbody::AddImpulse(glm::vec3 impulse) {
  // The negated test also turns away a NaN mass.
  if (isKinematic || !(mass > 0.0f)) return;
  velocity += impulse / mass;
}

}  // namespace ih
