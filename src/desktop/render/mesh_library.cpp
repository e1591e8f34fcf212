/*
 * Builds and uploads one mesh per catalog name, in name order, so a MeshIndex result also indexes
 * meshes_.
 */
#include "desktop/render/mesh_library.h"

#include "desktop/render/mesh_catalog.h"

namespace ih::desktop {

void MeshLibrary::Init() {
  const auto names = MeshNames();
  meshes_ = std::make_unique<GpuMesh[]>(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) meshes_[i].Upload(BuildMesh(names[i]));
  quad_ = MeshIndex("quad");
}

}  // namespace ih::desktop
