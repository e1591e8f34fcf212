/*
 * Looks up factories by type name in an ordered map: an unregistered name gives null, and names
 * are listed in sorted order.
 */
#include "platform/core/component_registry.h"

namespace ih {

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view typeName) const {
  auto found = factories_.find(typeName);
  return found == factories_.end() ? nullptr : found->second();
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

}  // namespace ih
