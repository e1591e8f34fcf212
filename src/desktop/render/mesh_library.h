#pragma once
// One GPU mesh per mesh kind in the catalog, built once when the renderer starts.

#include <memory>

#include "desktop/render/gpu_mesh.h"

namespace ih::desktop {

class MeshLibrary {
 public:
  void Init();
  // By index into MeshNames.
  const GpuMesh& Get(int index) const { return meshes_[std::size_t(index)]; }
  int QuadIndex() const { return quad_; }

 private:
  std::unique_ptr<GpuMesh[]> meshes_;
  int quad_ = 0;
};

}  // namespace ih::desktop
