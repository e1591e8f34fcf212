#pragma once
// Checks a component's fields against the rules it states for them (field_rules.h): set
// references, non-empty lists, numbers in range. The scene loader runs it on every component
// once the scene's references are bound.

#include <string>

#include "platform/core/component.h"

namespace ih {

// The first broken rule as "Type.field: what is wrong" ("Type.list[2]" for an element), or
// empty when every rule holds.
std::string CheckFieldRules(Component& component);

}  // namespace ih
