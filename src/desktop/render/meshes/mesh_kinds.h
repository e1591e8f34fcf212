#pragma once
// The meshes a frame draws, numbered, built on the CPU the first time something needs them: the
// plain shapes (the renderer's own quad for sprites and particles, and every shape a declaration
// uses as it is), then each declared mesh of assets/meshes.json as it is first drawn, once for
// every material whose part colours it wears. The GPU side (MeshLibrary) uploads what is new.
//
// Without declarations (fixture scenes in tests) a mesh named after a shape is that shape; a
// name nothing declares draws as a cube, though the scene loader never lets one through.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/render/meshes/mesh_builder.h"
#include "desktop/render/meshes/mesh_data.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/render/material.h"

namespace ih::desktop {

class MeshKinds {
 public:
  MeshKinds();

  // Declarations to build from from now on; other declarations drop every mesh but the shapes.
  void Use(const AssetCatalogue* catalogue);
  // The number of the mesh `name` drawn in `material` (which may be null) at this detail (plain
  // shapes are the same at every detail).
  int IdFor(std::string_view name, const Material* material, Detail detail = Detail::Full);

  int ShapeId(std::string_view shape) const;
  int QuadId() const { return ShapeId("quad"); }
  // Whether the mesh is the plain cube, whose outline can follow its box edges.
  bool IsCube(int id) const { return id == ShapeId("cube"); }

  std::size_t Count() const { return meshes_.size(); }
  const MeshData& Data(int id) const { return meshes_[std::size_t(id)]; }
  // Rises whenever meshes were dropped, so the GPU side knows to start again.
  unsigned Generation() const { return generation_; }

 private:
  int Add(MeshData data);

  const AssetCatalogue* catalogue_ = nullptr;
  std::vector<MeshData> meshes_;
  std::size_t shapes_ = 0;
  // For the full copies and the coarse ones: mesh name, then the material's name (empty for the
  // copy without part colours), to the id; looked up by views, so a frame's draws allocate
  // nothing.
  using Variants = std::map<std::string, int, std::less<>>;
  std::map<std::string, Variants, std::less<>> byName_[3];
  unsigned generation_ = 0;
};

}  // namespace ih::desktop
