/*
 * Keeps a renderer's material and material name in step, and resolves names through the library
 * for a whole world.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/world.h"

namespace ih {

void MeshRenderer::SetMaterial(std::shared_ptr<Material> shared) {
  material = std::move(shared);
  materialName = material ? material->name : std::string();
}

void MeshRenderer::BindMaterial(MaterialLibrary& library) {
  if (materialName.empty()) return;
  // Compares names, not pointers, so a material set by hand under the same name is kept.
  if (material && material->name == materialName) return;
  material = library.Get(materialName);
}

void BindMaterials(World& world, MaterialLibrary& library) {
  for (const auto& object : world.Objects())
    for (const auto& component : object->Components())
      if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) renderer->BindMaterial(library);
}

}  // namespace ih
