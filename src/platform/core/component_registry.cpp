#include "platform/core/component_registry.h"

namespace ih {

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view typeName) const {
  auto found = factories_.find(typeName);
  return found == factories_.end() ? nullptr : found->second();
}

}  // namespace ih
