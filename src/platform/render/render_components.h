#pragma once
// Registers the render data components under the names scene data uses.

#include "platform/core/component_registry.h"

namespace ih {

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace ih
