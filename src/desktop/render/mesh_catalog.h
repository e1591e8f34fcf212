#pragma once
// Mesh names as scene data writes them, and the generated mesh for each. A name the catalog
// does not know is drawn as a cube, so a typing mistake in scene data still shows its object.

#include <span>
#include <string_view>

#include "desktop/render/mesh_data.h"

namespace ih::desktop {

// Every name BuildMesh knows: cube, plane, cylinder, sphere, capsule, figure, and the sprites' quad.
std::span<const std::string_view> MeshNames();
bool IsKnownMesh(std::string_view name);
// The name's place in MeshNames; the cube's for a name it does not know.
int MeshIndex(std::string_view name);
MeshData BuildMesh(std::string_view name);

}  // namespace ih::desktop
