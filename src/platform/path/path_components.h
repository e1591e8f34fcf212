#pragma once
// Registers the path components under the names scene data uses.

#include "platform/core/component_registry.h"

namespace ih {

void RegisterPathComponents(ComponentRegistry& registry);

}  // namespace ih
