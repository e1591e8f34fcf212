/*
 * Turns a mesh declaration into triangles: each part's shape is generated at the wanted detail,
 * then appended with its placement, tint and joint, and once more if it is mirrored. The
 * whole-mesh normals come last. Bounds are not filled in here.
 */
#include "desktop/render/meshes/mesh_builder.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/render/meshes/mesh_shapes.h"
#include "platform/core/transform.h"

namespace ih::desktop {

namespace {

int Or(int value, int fallback) {
  return value > 0 ? value : fallback;
}

// The detail round shapes have when a part gives none, and the least a coarser copy keeps.
constexpr int kRoundRings = 8;
constexpr int kRoundSegments = 20;
constexpr int kFewestRings = 1;
constexpr int kFewestSegments = 4;

// A part's rings or segments at this detail; 0 keeps the shape's own at full detail.
int Coarser(Detail detail, int given, int usual, int fewest) {
  if (detail == Detail::Full) return given;
  const int divisor = detail == Detail::Half ? 2 : 4;
  // With 12 segments given, Half makes max(6, 5) = 6 and Quarter max(3, 4) = 4.
  return std::max(Or(given, usual) / divisor, fewest + (detail == Detail::Half ? 1 : 0));
}

// The shape is scaled first, then turned, then moved. The mirror multiplies from the left, so it
// flips the placed part across the mesh's x = 0 plane: a part at x = 0.3 gets its twin at x =
// -0.3.
glm::mat4 Placement(const MeshPart& part, bool mirrored) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), part.position);
  m *= glm::mat4_cast(EulerDegrees(part.rotation));
  m = glm::scale(m, part.scale);
  if (!mirrored) return m;
  return glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)) * m;
}

// A material's colour for the part name wins over the part's own. Alpha 1 makes Append write the
// tint; alpha 0 makes it leave the vertices as they are.
glm::vec4 TintOf(const MeshPart& part, const Declarations<glm::vec3>* partColors) {
  if (partColors && !part.part.empty())
    if (const auto found = partColors->find(part.part); found != partColors->end())
      return glm::vec4(found->second, 1.0f);
  if (part.color) return glm::vec4(*part.color, 1.0f);
  return glm::vec4(0.0f);  // the material's colour
}

}  // namespace

// Counts of zero or less fall back to the shape's own, and shapes without round sides ignore them.
// On false, out is left untouched.
bool BuildShape(std::string_view shape, int rings, int segments, MeshData& out) {
  if (shape == "cube") {
    out = CubeMesh();
  } else if (shape == "plane") {
    out = PlaneMesh();
  } else if (shape == "quad") {
    out = QuadMesh();
  } else if (shape == "cylinder") {
    out = CylinderMesh(Or(segments, 24));
  } else if (shape == "cone") {
    out = ConeMesh(Or(segments, 24));
  } else if (shape == "sphere") {
    out = SphereMesh(Or(rings, 12), Or(segments, 24));
  } else if (shape == "capsule") {
    out = CapsuleMesh(Or(rings, 6), Or(segments, 20));
  } else {
    return false;
  }
  return true;
}

MeshData BuildMesh(const MeshKind& kind, const Declarations<glm::vec3>* partColors, Detail detail) {
  MeshData mesh;
  // The joint table comes first because JointOfPart looks each part up in it.
  mesh.joints = PlaceJoints(kind);
  for (const MeshPart& part : kind.parts) {
    MeshData shape;
    const int rings = Coarser(detail, part.rings, kRoundRings, kFewestRings);
    const int segments = Coarser(detail, part.segments, kRoundSegments, kFewestSegments);
    if (!BuildShape(part.shape, rings, segments, shape)) shape = CubeMesh();
    const glm::vec4 tint = TintOf(part, partColors);
    mesh.Append(shape, Placement(part, false), tint, JointOfPart(mesh.joints, part, false));
    if (part.mirrorX) mesh.Append(shape, Placement(part, true), tint, JointOfPart(mesh.joints, part, true));
  }
  // Append copies a shape's smooth normals without turning them, so they are worked out again over
  // the finished mesh, where touching parts also average together.
  mesh.ComputeSmoothNormals();
  return mesh;
}

bool WearsPartColors(const MeshKind& kind, const Declarations<glm::vec3>& partColors) {
  for (const MeshPart& part : kind.parts)
    if (!part.part.empty() && partColors.contains(part.part)) return true;
  return false;
}

}  // namespace ih::desktop
