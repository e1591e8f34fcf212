#include "platform/render/material.h"

namespace ih {

std::shared_ptr<Material> MaterialLibrary::Get(std::string_view name) {
  auto found = materials_.find(name);
  if (found != materials_.end()) return found->second;
  auto material = std::make_shared<Material>();
  material->name = std::string(name);
  materials_.emplace(material->name, material);
  return material;
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
  auto found = materials_.find(name);
  return found != materials_.end() ? found->second : nullptr;
}

}  // namespace ih
