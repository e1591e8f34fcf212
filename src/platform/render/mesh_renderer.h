#pragma once
// A mesh drawn with a shared material. Scene data names the material; binding looks the name
// up in the material library, and copies of the renderer (spawned objects) share the same one.

#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/render/material.h"

namespace ih {

class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  static constexpr const char* kTypeName = "MeshRenderer";
  std::string mesh;          // a mesh declared in assets/meshes.json; the front end builds it
  std::string materialName;  // what scene data fills; BindMaterial resolves it
  std::shared_ptr<Material> material;

  // Uses this material and names it, so the name and the material never disagree.
  void SetMaterial(std::shared_ptr<Material> shared);
  // Points `material` at the library's material named `materialName`, unless it already is.
  // A renderer with no material name keeps whatever material it has.
  void BindMaterial(MaterialLibrary& library);
  void Fields(FieldVisitor& v) override {
    v.Visit("mesh", mesh);
    v.Names(AssetKind::Mesh);
    v.Visit("materialName", materialName);
    v.Names(AssetKind::Material);
  }
};

// Binds every mesh renderer of the world, templates included, so spawned copies share too.
void BindMaterials(World& world, MaterialLibrary& library);

}  // namespace ih
