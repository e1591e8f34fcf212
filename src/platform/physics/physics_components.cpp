/*
 * Makes one Register call per concrete collider or body type, so a new type needs its own line
 * here.
 */
#include "platform/physics/physics_components.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace ih {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<BoxCollider>();
  registry.Register<SphereCollider>();
  registry.Register<CapsuleCollider>();
  registry.Register<Rigidbody>();
}

}  // namespace ih
