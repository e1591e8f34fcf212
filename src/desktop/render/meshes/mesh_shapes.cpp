/*
 * Generates the basic shapes as triangle meshes centred on the origin. Flat faces and discs write
 * vertices of their own, so their edges stay hard, while round sides are rows of vertices turned
 * about the y axis. Triangles go through AddTriangle, which picks the winding from the vertex
 * normals, so the builders must get normals right but need not order corners one way. Each shape
 * averages its smooth normals once all its vertices exist.
 */
#include "desktop/render/meshes/mesh_shapes.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace ih::desktop {

namespace {

std::uint32_t AddVertex(MeshData& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
  MeshVertex v;
  v.position = position;
  v.normal = normal;
  v.uv = uv;
  mesh.vertices.push_back(v);
  return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// A flat face from its four corners in order around it.
void AddFace(MeshData& mesh, const std::array<glm::vec3, 4>& corners, glm::vec3 normal) {
  static constexpr std::array<glm::vec2, 4> kUv{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1),
                                                glm::vec2(0, 1)};
  std::array<std::uint32_t, 4> ids{};
  for (int i = 0; i < 4; ++i) ids[i] = AddVertex(mesh, corners[i], normal, kUv[i]);
  // The face is split along the line from corner 0 to corner 2, so corners out of order would give
  // overlapping triangles.
  AddTriangle(mesh, ids[0], ids[1], ids[2]);
  AddTriangle(mesh, ids[0], ids[2], ids[3]);
}

// Angle 0 points along +z and a quarter turn along +x: radius 0.5 at pi / 2 gives about (0.5, y,
// 0).
glm::vec3 Ring(float angle, float radius, float y) {
  return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

// A closed disc at height y facing `up` (+1) or down (-1).
void AddCap(MeshData& mesh, int segments, float y, float up) {
  const glm::vec3 normal(0.0f, up, 0.0f);
  const std::uint32_t centre = AddVertex(mesh, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
  for (int i = 0; i < segments; ++i) {
    const float a0 = glm::two_pi<float>() * float(i) / float(segments);
    const float a1 = glm::two_pi<float>() * float(i + 1) / float(segments);
    const glm::vec3 p0 = Ring(a0, 0.5f, y), p1 = Ring(a1, 0.5f, y);
    // The texture lies flat across the disc: x and z run from -0.5 to 0.5, so adding 0.5 brings
    // them into 0..1, and the rim point at x = 0.5, z = 0 gets (1, 0.5).
    const std::uint32_t i0 = AddVertex(mesh, p0, normal, {p0.x + 0.5f, p0.z + 0.5f});
    const std::uint32_t i1 = AddVertex(mesh, p1, normal, {p1.x + 0.5f, p1.z + 0.5f});
    AddTriangle(mesh, centre, i0, i1);
  }
}

// Rows of vertices around the y axis, joined into quads. `profile(t)` gives the radius, height
// and normal tilt of row t in 0..1.
template <class Profile>
void AddLathe(MeshData& mesh, int rows, int segments, Profile profile) {
  // The mesh may already hold vertices, as when the capsule adds its second and third lathe, so
  // indices count from here.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int r = 0; r <= rows; ++r) {
    const float t = float(r) / float(rows);
    const auto [radius, y, normalY] = profile(t);
    // The last column stands where the first does but has u = 1 instead of 0; sharing one column
    // would squeeze the whole texture backwards into the last segment.
    for (int s = 0; s <= segments; ++s) {
      const float u = float(s) / float(segments);
      const float angle = glm::two_pi<float>() * u;
      const glm::vec3 outward = Ring(angle, 1.0f, 0.0f);
      // The outward part of a unit normal whose upward part is normalY: 0.6 up leaves 0.8 out. The
      // max keeps rounding from putting a negative number under the root.
      const float flat = std::sqrt(std::max(0.0f, 1.0f - normalY * normalY));
      AddVertex(mesh, Ring(angle, radius, y), glm::normalize(outward * flat + glm::vec3(0, normalY, 0)),
                {u, t});
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rows; ++r) {
    for (int s = 0; s < segments; ++s) {
      // a and b are neighbours in row r, c and d the same columns in the next row. With 4 segments
      // the stride is 5, so r = 1, s = 2 gives offsets 7, 8, 12 and 13.
      const std::uint32_t a = first + std::uint32_t(r) * stride + std::uint32_t(s);
      const std::uint32_t b = a + 1, c = a + stride, d = a + stride + 1;
      // Rows that shrink to a point (the poles) give one triangle of zero area; it is harmless.
      AddTriangle(mesh, a, b, d);
      AddTriangle(mesh, a, d, c);
    }
  }
}

}  // namespace

// The cross product shows which side the corner order faces; if that disagrees with the summed
// vertex normals, two corners swap, so the triangle winds counter-clockwise seen from the side its
// normals point to. A zero-area triangle gives 0 and keeps its order. The three vertices must
// already be in the mesh.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const MeshVertex& va = mesh.vertices[a];
  const MeshVertex& vb = mesh.vertices[b];
  const MeshVertex& vc = mesh.vertices[c];
  const glm::vec3 facing = glm::cross(vb.position - va.position, vc.position - va.position);
  const glm::vec3 normal = va.normal + vb.normal + vc.normal;
  if (glm::dot(facing, normal) < 0.0f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

MeshData CubeMesh() {
  MeshData mesh;
  const float h = 0.5f;
  // Each face: its normal and the two axes across it.
  const std::array<std::array<glm::vec3, 3>, 6> faces{{
      {glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0)},
      {glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)},
      {glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, -1)},
      {glm::vec3(0, -1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)},
      {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)},
      {glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0)},
  }};
  for (const auto& [n, u, v] : faces) {
    // The face's centre, from which the corners step half a unit along u and v. The +x face starts
    // at (0.5, -0.5, 0.5).
    const glm::vec3 c = n * h;
    AddFace(mesh, {c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h}, n);
  }
  // Three faces meet at each corner, so the one at (0.5, 0.5, 0.5) gets a smooth normal of about
  // (0.58, 0.58, 0.58).
  mesh.ComputeSmoothNormals();
  return mesh;
}

MeshData PlaneMesh() {
  MeshData mesh;
  AddFace(mesh,
          {glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f), glm::vec3(0.5f, 0, 0.5f),
           glm::vec3(-0.5f, 0, 0.5f)},
          glm::vec3(0, 1, 0));
  mesh.ComputeSmoothNormals();
  return mesh;
}

// Stands in the xy plane facing -z, unlike the plane, which lies flat facing up.
MeshData QuadMesh() {
  MeshData mesh;
  AddFace(mesh,
          {glm::vec3(-0.5f, -0.5f, 0), glm::vec3(0.5f, -0.5f, 0), glm::vec3(0.5f, 0.5f, 0),
           glm::vec3(-0.5f, 0.5f, 0)},
          glm::vec3(0, 0, -1));
  mesh.ComputeSmoothNormals();
  return mesh;
}

MeshData CylinderMesh(int segments) {
  MeshData mesh;
  // A single row is enough for a straight side: radius 0.5 throughout, height from -0.5 to 0.5,
  // normals level.
  AddLathe(mesh, 1, segments, [](float t) { return std::array<float, 3>{0.5f, t - 0.5f, 0.0f}; });
  AddCap(mesh, segments, 0.5f, 1.0f);
  AddCap(mesh, segments, -0.5f, -1.0f);
  mesh.ComputeSmoothNormals();
  return mesh;
}

MeshData ConeMesh(int segments) {
  MeshData mesh;
  // The side leans in by half a unit over its unit height, so its normal tilts up by that much.
  const float tilt = 0.5f / std::sqrt(1.25f);
  AddLathe(mesh, 1, segments, [=](float t) {
    return std::array<float, 3>{0.5f * (1.0f - t), t - 0.5f, tilt};
  });
  AddCap(mesh, segments, -0.5f, -1.0f);
  mesh.ComputeSmoothNormals();
  return mesh;
}

MeshData SphereMesh(int rings, int segments) {
  MeshData mesh;
  AddLathe(mesh, rings, segments, [](float t) {
    // Halfway, polar is pi / 2, which gives radius 0.5, height 0 and a level normal.
    const float polar = glm::pi<float>() * (1.0f - t);  // t = 0 at the bottom pole
    return std::array<float, 3>{0.5f * std::sin(polar), 0.5f * std::cos(polar), std::cos(polar)};
  });
  mesh.ComputeSmoothNormals();
  return mesh;
}

MeshData CapsuleMesh(int rings, int segments) {
  MeshData mesh;
  // The straight side reaches from -0.25 to 0.25 and each dome adds 0.25, so the capsule is one
  // unit tall and half a unit wide.
  const float radius = 0.25f, half = 0.5f - radius;
  AddLathe(mesh, rings, segments, [=](float t) {
    // The top dome runs from its rim, polar pi / 2, up to the pole at 0. Its rim has the side's
    // radius, height and level normal, so no crease shows where they meet.
    const float polar = glm::half_pi<float>() * (1.0f - t);
    return std::array<float, 3>{radius * std::sin(polar), half + radius * std::cos(polar), std::cos(polar)};
  });
  AddLathe(mesh, 1, segments, [=](float t) {
    return std::array<float, 3>{radius, (t - 0.5f) * 2.0f * half, 0.0f};
  });
  AddLathe(mesh, rings, segments, [=](float t) {
    // The bottom dome runs from the pole, polar pi at height -0.5, up to its rim at pi / 2 and
    // height -0.25.
    const float polar = glm::half_pi<float>() * (1.0f - t) + glm::half_pi<float>();
    return std::array<float, 3>{radius * std::sin(polar), -half + radius * std::cos(polar), std::cos(polar)};
  });
  mesh.ComputeSmoothNormals();
  return mesh;
}

}  // namespace ih::desktop
