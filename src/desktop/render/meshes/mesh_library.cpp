/*
 * Uploads meshes in id order, so a MeshKinds id also indexes meshes_. A changed generation
 * discards the old GPU copies first.
 */
#include "desktop/render/meshes/mesh_library.h"

namespace ih::desktop {

void MeshLibrary::Sync(const MeshKinds& kinds) {
  if (kinds.Generation() != generation_) {
    meshes_.clear();
    generation_ = kinds.Generation();
  }
  quad_ = kinds.QuadId();
  while (meshes_.size() < kinds.Count()) {
    auto mesh = std::make_unique<GpuMesh>();
    mesh->Upload(kinds.Data(int(meshes_.size())));
    meshes_.push_back(std::move(mesh));
  }
}

}  // namespace ih::desktop
