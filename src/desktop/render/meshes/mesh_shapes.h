#pragma once
// The basic shapes, each centred on the origin and one unit across (radius 0.5, height 1), with
// triangles wound counter-clockwise seen from outside in the world's axes.

#include "desktop/render/meshes/mesh_data.h"

namespace ih::desktop {

MeshData CubeMesh();
MeshData PlaneMesh();  // the unit square in x and z, facing +y
MeshData QuadMesh();   // the unit square in x and y, facing -z, seen from both sides by sprites
MeshData CylinderMesh(int segments = 24);
MeshData ConeMesh(int segments = 24);  // the cylinder's base, narrowing to a point at its top
MeshData SphereMesh(int rings = 12, int segments = 24);
MeshData CapsuleMesh(int rings = 6, int segments = 20);  // radius 0.25 ends on a unit height

// Adds a triangle whose winding agrees with its vertices' normals, whatever order it is given in.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);

}  // namespace ih::desktop
