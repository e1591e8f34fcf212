/*
 * Combines transformed parts into one indexed mesh and derives averaged normals and a bounding
 * sphere from its vertices. Append updates neither, so both passes must run after the last part.
 */
#include "desktop/render/meshes/mesh_data.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace ih::desktop {

namespace {

// Vertices closer than this count as one place; the generators write exact corner values.
constexpr float kWeld = 1e-4f;

// Rounds to a grid of kWeld, so 0.5 and 0.50001 both give 5000 and share a key.
std::tuple<long, long, long> PlaceKey(glm::vec3 p) {
  return {std::lround(p.x / kWeld), std::lround(p.y / kWeld), std::lround(p.z / kWeld)};
}

}  // namespace

void MeshData::Append(const MeshData& part, const glm::mat4& transform, glm::vec4 tint, int joint) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scales; a scale of zero has no
  // inverse.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (MeshVertex v : part.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    v.normal = glm::normalize(normals * v.normal);
    if (tint.w > 0.0f) v.tint = tint;
    if (joint >= 0) v.joint = float(joint + 1);
    vertices.push_back(v);
  }
  // A negative determinant means a mirror, which reverses winding; writing triangle (0, 1, 2) as
  // (0, 2, 1) turns it back.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    indices.push_back(base + part.indices[i]);
    indices.push_back(base + part.indices[mirrored ? i + 2 : i + 1]);
    indices.push_back(base + part.indices[mirrored ? i + 1 : i + 2]);
  }
}

void MeshData::ComputeBounds() {
  if (vertices.empty()) return;
  glm::vec3 low(vertices.front().position), high(low);
  for (const MeshVertex& v : vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  // The centre is the middle of the bounding box, so the sphere holds every vertex but need not be
  // the smallest. A unit cube gets a radius of about 0.866.
  boundsCentre = (low + high) * 0.5f;
  boundsRadius = 0.0f;
  for (const MeshVertex& v : vertices)
    boundsRadius = std::max(boundsRadius, glm::length(v.position - boundsCentre));
}

void MeshData::ComputeSmoothNormals() {
  std::map<std::tuple<long, long, long>, glm::vec3> sums;
  for (const MeshVertex& v : vertices) sums[PlaceKey(v.position)] += v.normal;
  for (MeshVertex& v : vertices) {
    const glm::vec3 sum = sums[PlaceKey(v.position)];
    const float length = glm::length(sum);
    v.smoothNormal = length > 1e-6f ? sum / length : v.normal;
  }
}

}  // namespace ih::desktop
