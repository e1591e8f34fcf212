#pragma once
// Registers the colliders and the rigid body under the names scene data uses.

#include "platform/core/component_registry.h"

namespace ih {

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace ih
