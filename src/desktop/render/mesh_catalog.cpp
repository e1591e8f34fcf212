/*
 * Looks mesh names up in one fixed list and generates the mesh for a name. The list and the tests
 * in BuildMesh have to be kept in step by hand: a name added to the list alone would count as
 * known and still come out as a cube.
 */
#include "desktop/render/mesh_catalog.h"

#include <algorithm>
#include <array>

#include "desktop/render/mesh_figure.h"
#include "desktop/render/mesh_shapes.h"

namespace ih::desktop {

namespace {

// The cube has to stay first, because MeshIndex answers 0 for a name it does not find.
constexpr std::array<std::string_view, 7> kNames{"cube",    "plane",  "cylinder", "sphere",
                                                 "capsule", "figure", "quad"};

}  // namespace

std::span<const std::string_view> MeshNames() {
  return kNames;
}

bool IsKnownMesh(std::string_view name) {
  return std::ranges::find(kNames, name) != kNames.end();
}

int MeshIndex(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  return found == kNames.end() ? 0 : int(found - kNames.begin());
}

MeshData BuildMesh(std::string_view name) {
  if (name == "plane") return PlaneMesh();
  if (name == "cylinder") return CylinderMesh();
  if (name == "sphere") return SphereMesh();
  if (name == "capsule") return CapsuleMesh();
  if (name == "figure") return FigureMesh();
  if (name == "quad") return QuadMesh();
  return CubeMesh();
}

}  // namespace ih::desktop
