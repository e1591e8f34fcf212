/*
 * Hands out one shared material per name and dresses it from the declared looks. Looks are written
 * into the existing Material objects, so renderers holding them see the change. The table is held
 * by plain pointer and must outlive its use here.
 */
#include "platform/render/material.h"

namespace ih {

void Material::Wear(const MaterialLook& look) {
  color = look.color;
  mainTexture = look.texture;
  tiling = look.tiling;
  opacity = look.opacity;
  emissive = look.emissive;
  castsShadow = look.castsShadow;
  partColors = look.parts;
}

std::shared_ptr<Material> MaterialLibrary::Get(std::string_view name) {
  auto found = materials_.find(name);
  if (found != materials_.end()) return found->second;
  auto material = std::make_shared<Material>();
  material->name = std::string(name);
  if (looks_)
    if (const auto look = looks_->find(name); look != looks_->end()) material->Wear(look->second);
  materials_.emplace(material->name, material);
  return material;
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
  auto found = materials_.find(name);
  return found != materials_.end() ? found->second : nullptr;
}

void MaterialLibrary::UseLooks(const Declarations<MaterialLook>* looks) {
  // Compares addresses only: a table edited in place is not worn again here, but WearDeclaredLooks
  // does read it afresh.
  if (looks == looks_) return;
  looks_ = looks;
  if (!looks_) return;
  for (auto& [name, material] : materials_)
    if (const auto look = looks_->find(name); look != looks_->end()) material->Wear(look->second);
}

void MaterialLibrary::WearDeclaredLooks() {
  for (auto& [name, material] : materials_) {
    if (looks_)
      if (const auto look = looks_->find(name); look != looks_->end()) {
        material->Wear(look->second);
        continue;
      }
    *material = Material{};
    // The reset also cleared the name, which has to match the map key.
    material->name = name;
  }
}

}  // namespace ih
