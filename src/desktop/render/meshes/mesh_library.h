#pragma once
// The GPU copies of the meshes MeshKinds has built, uploaded as they appear.

#include <memory>
#include <vector>

#include "desktop/render/meshes/gpu_mesh.h"
#include "desktop/render/meshes/mesh_kinds.h"

namespace ih::desktop {

class MeshLibrary {
 public:
  // Uploads every mesh of `kinds` not yet on the GPU; needs a current GL context.
  void Sync(const MeshKinds& kinds);
  // By MeshKinds id; Sync must have seen it.
  const GpuMesh& Get(int id) const { return *meshes_[std::size_t(id)]; }
  // The quad sprites and particles are drawn on.
  int QuadIndex() const { return quad_; }

 private:
  std::vector<std::unique_ptr<GpuMesh>> meshes_;
  unsigned generation_ = 0;
  int quad_ = 0;
};

}  // namespace ih::desktop
