#pragma once
// A person as simple shapes, for customers and staff: legs, a body and arms in the material's
// colour (the character's shirt), and a head. Unlike the basic shapes it stands on its origin,
// 1.75 units tall, facing +z, so a figure placed where a person stands has its feet on the floor.

#include "desktop/render/mesh_data.h"

namespace ih::desktop {

MeshData FigureMesh();

}  // namespace ih::desktop
