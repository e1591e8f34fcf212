#pragma once
// Builds the triangles of a mesh from its declaration (assets/meshes.json): each part is one
// of the generated shapes, placed, turned, scaled and maybe mirrored, in the colour its part
// name gets from the material, or its own colour, or else the material's colour.

#include <string_view>

#include "desktop/render/meshes/mesh_data.h"
#include "platform/assets/asset_catalogue.h"

namespace ih::desktop {

// One generated shape (art::MeshShapes); `rings` and `segments` of 0 keep its own detail.
// False for a shape name this renderer does not make.
bool BuildShape(std::string_view shape, int rings, int segments, MeshData& out);
// The mesh's parts put together. `partColors` are the drawing material's colours by part name
// (null: none). Coarser copies have round parts at less detail: what is seen from far off at
// half, the shadow map's at a quarter.
enum class Detail { Full, Half, Quarter };
MeshData BuildMesh(const MeshKind& kind, const Declarations<glm::vec3>* partColors,
                   Detail detail = Detail::Full);
// Whether a drawing of `kind` in a material with these part colours looks different from one
// in a material without them, so it needs its own copy of the mesh.
bool WearsPartColors(const MeshKind& kind, const Declarations<glm::vec3>& partColors);

}  // namespace ih::desktop
