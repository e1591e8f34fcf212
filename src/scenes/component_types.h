#pragma once
// Every component type that scene data can name.

#include "platform/core/component_registry.h"

namespace ih {

void RegisterComponentTypes(ComponentRegistry& registry);

}  // namespace ih
