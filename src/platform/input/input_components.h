#pragma once
// Registers the input components under the names scene data uses.

#include "platform/core/component_registry.h"

namespace ih {

void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace ih
